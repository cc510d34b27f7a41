/*
 * Decodes the table "clientconfig" through ConfigManager into a map of named integers and answers
 * look-ups from its own copy. The first look-up loads the table if nothing has done so yet.
 */
#include "framework/config/client_config_mgr.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/content_files.h"
#include "framework/config/config_manager.h"

namespace ZtFramework {
namespace {

struct JClientConfigItem {
  std::string Key;
  int64_t Value = 0;
};
ZT_RECORD(JClientConfigItem, Key, Value)

// Checked while it is decoded, so that a hot-update table that repeats a key gives way to the packaged one.
struct ClientSettings {
  NameMap<int64_t> values;
};

void ReadJson(const JsonReader& json, ClientSettings& settings) {
  json.ForEachElement([&](const JsonReader& row) {
    JClientConfigItem item;
    ZtFramework::ReadJson(row, item);
    if (!settings.values.emplace(item.Key, item.Value).second)
      throw JsonError(fmt::format("the key \"{}\" stands twice", item.Key));
  });
}

}  // namespace

// Replaces the values only once the table has been read, so a reload that throws leaves the old
// ones in place. ConfigManager keeps decoded tables, so new data shows only after its Clear.
void ClientConfigMgr::LoadCache() {
  const auto* settings = ConfigManager::Instance().GetConfigDataSync<ClientSettings>("clientconfig");
  if (!settings) throw ContentError("tables/clientconfig.json is empty");
  values_ = settings->values;
}

int ClientConfigMgr::GetIntValueWithKey(std::string_view key, int defaultValue) {
  const int64_t value = GetBigIntValueWithKey(key, defaultValue);
  // A stored 3000000000 exceeds the range of int, so the caller gets the default, not a wrapped
  // number.
  return std::in_range<int>(value) ? static_cast<int>(value) : defaultValue;
}

int64_t ClientConfigMgr::GetBigIntValueWithKey(std::string_view key, int64_t defaultValue) {
  if (!values_) LoadCache();
  const auto found = values_->find(key);
  return found == values_->end() ? defaultValue : found->second;
}

}  // namespace ZtFramework
