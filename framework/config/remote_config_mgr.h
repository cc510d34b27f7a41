#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/task/task.h"
#include "framework/json/json.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Values that the makers can change without a release. Until one has been fetched, the caller's default answers.
class RemoteConfigMgr : public Singleton<RemoteConfigMgr>, public Object {
 public:
  void Initialize() { FetchDataAsync().Forget(); }
  // On success activates the values and queues E_REMOTE_CONFIG_FETCH_SUCCEED. A failure is not retried.
  Task<> FetchDataAsync();

  std::string GetStringValue(std::string_view key, std::string_view defaultValue = {}) const;
  int64_t GetLongValue(std::string_view key, int64_t defaultValue = 0) const;

  // Nothing for a missing or empty value; throws JsonError for one that does not fit T.
  template <class T>
  std::optional<T> GetValue(std::string_view key) const {
    const std::string json = GetStringValue(key);
    return json.empty() ? std::nullopt : FromJson<std::optional<T>>(json);
  }

 private:
  void FetchComplete(bool succeeded);
};

}  // namespace ZtFramework
