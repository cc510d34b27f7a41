// The player's account ids and country.
#include "framework/storage/local_prefs_helper.h"
#include "game/data/config/remote_config_exd.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

// The first remote value is kept, so that travelling does not move a player to other levels.
std::string StickyCountry(const char* key, std::string (*readRemote)()) {
  std::string country = LocalPrefsHelper::GetString(key, "");
  if (!country.empty()) return country;
  country = readRemote();
  if (country.empty()) return "default";
  LocalPrefsHelper::SetString(key, country);
  return country;
}

}  // namespace

void UserCacheMgr::SetUserId(int64_t userId) {
  userCache_.set_userid(userId);
  SaveCache();
}

void UserCacheMgr::SetRegisterTime(int time) {
  if (time <= 0) return;
  userCache_.set_userregistertime(time);
  SaveCache();
}

void UserCacheMgr::SetUserFbId(std::string id) {
  userCache_.set_userfbid(std::move(id));
  SaveCache();
}

void UserCacheMgr::SetUserFbStatus(int status) {
  userCache_.set_userfbstatus(status);
  SaveCache();
}

std::string UserCacheMgr::LocateCountry() const {
  return StickyCountry(GameLocalPrefKeys::KEY_ABTEST_COUNTRY, RemoteConfigExd::LocateCountry);
}

std::string UserCacheMgr::UserLocate() const {
  return StickyCountry(GameLocalPrefKeys::KEY_ABTEST_USERCOUNTRY, RemoteConfigExd::UserLocate);
}

}  // namespace ZtGame
