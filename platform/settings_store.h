#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Small values that outlive the process, in one flat JSON object. A key holds an integer, a float or a text; reading
// it as another kind gives the default. The installed store is flushed at the end of each frame that changed it.
class SettingsStore {
 public:
  // A file that cannot be parsed is set aside as "<name>.damaged" and the store starts empty.
  explicit SettingsStore(std::filesystem::path file);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  void DeleteKey(std::string_view key);

  // Writes the file if anything is unsaved. A failure is logged and answered with false; the values stay unsaved.
  bool Save();
  // Saves if something changed since the last attempt, so a full disk is not retried every frame.
  void SaveChanges();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Value value);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool lastSaveFailed_ = false;
};

SettingsStore& Prefs();

}  // namespace platform
