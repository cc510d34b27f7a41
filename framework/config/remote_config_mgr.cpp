/*
 * Fetches remote values through the platform's service, activates them and tells the game by an
 * event. The getters read from the service at each call and keep no copy.
 */
#include "framework/config/remote_config_mgr.h"

#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/util/utility.h"
#include "platform/remote_config.h"

namespace ZtFramework {
namespace {

platform::RemoteConfigService& Service() { return Services::Get<platform::RemoteConfigService>(); }

}  // namespace

Task<> RemoteConfigMgr::FetchDataAsync() { FetchComplete(co_await Service().Fetch(platform::TimeSpan())); }

void RemoteConfigMgr::FetchComplete(bool succeeded) {
  // Logged for a failed fetch too.
  LogEventHelper::LogEvent("remote_config_complete");
  if (!succeeded) return;
  // Activation comes before the event, so that listeners already read the new values.
  Service().Activate();
  ZtEventCenter::Instance().PostEventAsync(ZtBaseEventType::E_REMOTE_CONFIG_FETCH_SUCCEED);
}

std::string RemoteConfigMgr::GetStringValue(std::string_view key, std::string_view defaultValue) const {
  // The default stands in only for an absent value; an empty one is returned as it is.
  return Service().Value(key).value_or(std::string(defaultValue));
}

int64_t RemoteConfigMgr::GetLongValue(std::string_view key, int64_t defaultValue) const {
  return Utility::ToLong(GetStringValue(key), defaultValue);
}

}  // namespace ZtFramework
