/*
 * Acts when a remote configuration has been fetched: it saves the update settings, reports the
 * player's country and group, keeps the ad_initialize value and logs the variants of two tests.
 * The component only subscribes on its first frame; the work is done in free functions that hold
 * no state of their own and pass values between the configuration, the settings store and the
 * logs.
 */
#include "game/app/nodes/remote_config_callback.h"

#include "framework/config/remote_config_mgr.h"
#include "framework/events/zt_event_center.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "framework/util/utility.h"
#include "game/data/config/remote_config_exd.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/user/update_app_local_data.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "platform/device.h"

namespace ZtGame {
namespace {

// The name of both the remote value and the settings key.
constexpr char kAdInitializeKey[] = "ad_initialize";

void ReportCountry() {
  // Asking fixes the player's country and group in the settings store.
  UserCacheMgr::Instance().UserLocate();
  const std::string group = UserCacheMgr::Instance().LocateCountry();
  MTOperationManager& log = MTOperationManager::GetInstance();
  // Read after the calls above, since they may have only just stored the country. While it is
  // empty, this event is left out.
  if (const std::string stored = LocalPrefsHelper::GetString(GameLocalPrefKeys::KEY_ABTEST_COUNTRY); !stored.empty()) {
    log.LogEvent(GameMTOperateType::USER_COUNTRY_FROM_REMOTE, stored);
  }
  log.LogEvent(GameMTOperateType::USER_COUNTRY, Utility::GetCountryCode(), platform::ThisDevice().Language.Number,
               group);
}

// Logs "<key>_<variant>" for the variant that the remote value numbers from 1.
void ReportTestGroup(std::string_view key, const std::vector<std::string_view>& variants) {
  const int64_t group = RemoteConfigMgr::Instance().GetLongValue(key, -1);
  // The check also keeps the index in bounds. For "tile_filldata", 3 logs "tile_filldata_ai",
  // while 0, 5 and the -1 of a missing value log nothing.
  if (group >= 1 && group <= std::ssize(variants))
    LogEventHelper::LogEvent(fmt::format("{}_{}", key, variants[group - 1]));
}

void OnRemoteConfigFetchSucceed() {
  UpdateAppLocalData::SaveData(RemoteConfigExd::RemoteUpdateConfig());
  ReportCountry();
  // An empty answer leaves the value of an earlier fetch in place.
  if (const std::string value = RemoteConfigMgr::Instance().GetStringValue(kAdInitializeKey); !value.empty()) {
    LocalPrefsHelper::SetString(kAdInitializeKey, value);
  }
  ReportTestGroup("ai_promotion", {"base", "variant"});
  ReportTestGroup("tile_filldata", {"old", "new", "ai", "explore"});
}

}  // namespace

void RemoteConfigCallback::OnFirstFrame() {
  ZtEventCenter::Instance().AddListener(ZtBaseEventType::E_REMOTE_CONFIG_FETCH_SUCCEED, this,
                                        OnRemoteConfigFetchSucceed);
}

}  // namespace ZtGame
