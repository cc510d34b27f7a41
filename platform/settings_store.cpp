/*
 * Holds settings in a map that is read from a JSON file once, at construction, and written back
 * whole. Setters and DeleteKey only change the map and raise `changed_`; Save does the writing. A
 * second flag, `lastSaveFailed_`, remembers that the file is still behind the map after a failed
 * write.
 */
#include "platform/settings_store.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "platform/damaged_file.h"
#include "platform/files.h"

namespace platform {

using Json = nlohmann::json;

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
  // With exceptions off, broken text parses to a discarded value, which is not an object either,
  // so one check covers both.
  const Json stored = Json::parse(ReadFile(file_).value_or("{}"), nullptr, false);
  if (!stored.is_object()) {
    SetDamagedFileAside(file_, "it holds no settings");
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    // A stored true becomes 1 and false 0. Null, arrays and nested objects are not taken over.
    if (value.is_number_integer() || value.is_boolean()) values_[key] = value.get<int>();
    if (value.is_number_float()) values_[key] = value.get<float>();
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

// Save rather than SaveChanges, so that a write that failed earlier gets one more try.
SettingsStore::~SettingsStore() { Save(); }

template <class T>
T SettingsStore::Get(std::string_view key, T defaultValue) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }
float SettingsStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Get(key, std::string(defaultValue));
}

void SettingsStore::Set(std::string_view key, Value value) {
  // The kind counts too: 1 over 1.0 is a change, while an equal value of the same kind causes no
  // write.
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void SettingsStore::DeleteKey(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

bool SettingsStore::Save() {
  // Clears `changed_` before writing. After a failure SaveChanges therefore waits for the next
  // edit, while a direct Save tries again.
  if (!std::exchange(changed_, false) && !lastSaveFailed_) return true;
  Json json = Json::object();
  for (const auto& entry : values_) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  try {
    WriteFileAtomically(file_, json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    lastSaveFailed_ = false;
  } catch (const std::system_error& error) {
    lastSaveFailed_ = true;
    engine::Log::Error("The settings were not saved: {}", error.what());
  }
  return !lastSaveFailed_;
}

void SettingsStore::SaveChanges() {
  if (changed_) Save();
}

}  // namespace platform
