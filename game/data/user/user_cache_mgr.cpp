// Loading, completing and writing the record. Its levels, stars, offers and identity each have a file of their own.
#include "game/data/user/user_cache_mgr.h"

#include <fmt/format.h>

#include "engine/task/wait.h"
#include "framework/events/zt_event_center.h"
#include "framework/storage/local_cache_helper.h"
#include "framework/storage/local_cache_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "game/data/event_payloads.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/user/save_file.h"
#include "game/data/zt_event_type.h"
#include "game/prelude.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace ZtGame {
namespace {

// So that nothing which the player has seen can be lost.
Task<> SaveBeforeDrawing() {
  // When several saves are queued in one frame, the first successful write clears the dirty flag
  // and the rest return without touching the file.
  co_await EndOfFrame();
  UserCacheMgr::Instance().MustSaveCache();
}

}  // namespace

void UserCacheMgr::Initialize() {
  // The load comes first because it fills the whole record. A nickname from the preferences then
  // replaces the one in the save, while an empty preference leaves the saved name alone.
  LoadCache(currUserId_);
  const std::string nickName = LocalPrefsHelper::GetString(GameLocalPrefKeys::KEY_SETTING_NICK_NAME, "");
  if (!nickName.empty()) userCache_.set_player_name(nickName);

  // A crash or a power cut gives no pause to save in, so progress is also written at its milestones.
  auto& events = ZtEventCenter::Instance();
  // Other listeners to the same result may still be updating the record, so this write waits for
  // the end of the frame. The scene change below writes at once.
  const auto onResult = [](int /*levelId*/) { Instance().MustSaveCacheSoon(); };
  events.AddListener(ZtEventType::E_NOTIFY_FINISHED_GAME_LEVEL, Lifetime(), onResult);
  events.AddListener(ZtEventType::E_NOTIFY_FAIL_GAME_LEVEL, Lifetime(), onResult);
  events.AddListener(ZtEventType::E_NOTIFY_CHANGE_SCENE, Lifetime(),
                     [](const TransitionLoadingData&) { Instance().MustSaveCache(); });
}

void UserCacheMgr::LoadCache(int userId) {
  currUserId_ = userId;
  const bool isNew = !SaveFile::Load(GetCachePath(userId), SaveFile::UserCachePassword(), userCache_);
  // Until this is set, SaveCache leaves the record clean, so a change made before the load cannot
  // write a nearly empty record over the player's file.
  loaded_ = true;
  // Set before the steps below, so that a SaveCache call made by one of them is not wiped out. A
  // new record starts dirty and reaches the disk with the next MustSaveCache.
  dataDirty_ = isNew;
  if (isNew) userCache_.set_createonversion(platform::App().Version);
  MakeDefaultValue();
  FinishPassedBrainLevels();
}

bool UserCacheMgr::IsUserLocalDataExist() const { return LocalCacheHelper::Exists(GetCachePath(currUserId_)); }

std::string UserCacheMgr::GetCachePath(int userId) { return fmt::format(LocalCacheKeys::KEY_USERCACHE_DATA, userId); }

void UserCacheMgr::MustSaveCache() {
  if (!dataDirty_) return;
  dataDirty_ = !SaveFile::Store(GetCachePath(currUserId_), SaveFile::UserCachePassword(), userCache_);
}

void UserCacheMgr::MustSaveCacheSoon() { SaveBeforeDrawing().Forget(); }

// Fills in only what is absent, so an existing save keeps its values. Each has_ check must come
// before the accessor, because the accessor creates the sub-record and the check would then always
// find it.
void UserCacheMgr::MakeDefaultValue() {
  const platform::DateTime now = platform::Now();
  if (!userCache_.has_level_cache()) {
    LevelCache().set_current_level(1);
    LevelCache().set_current_level_try(1);
  }
  if (!userCache_.has_unlocknewitems()) UnlockNewItemDatas().set_gameversion(platform::App().Version);
  if (!userCache_.has_recommendpopuidata()) RecommendPopUIData().set_currenttime(now.ToBinary());
  if (!userCache_.has_petdata()) PetCachedData().set_battlepetid(-1);
  // Zero means that the time was never set. Both first-start times come from the same reading of
  // the clock, so the binary date and the unix seconds describe one moment.
  if (UserInitTime() == 0) userCache_.set_userinittime(now.ToBinary());
  if (ClientRegisterTime() == 0) userCache_.set_clientregistertime(static_cast<int>(now.ToUnixSeconds()));

  // Asking for a missing sub-record creates it empty.
  userCache_.mutable_interstitial_ad_cache();
  userCache_.mutable_challenge_cache();
  userCache_.mutable_rewardadcache();
  userCache_.mutable_cardcollection();
  PActivityData& activities = ActivityCachedData();
  activities.mutable_newdailybonus();
  activities.mutable_fanfanactivity();
  activities.mutable_dailysavefish();
  activities.mutable_jungledata();
  activities.mutable_firstwindata();
}

// Appends without looking for an earlier entry, so two calls with the same id leave two entries.
void UserCacheMgr::ShowNewItemDatasToPlayer(int itemId, int levelId) {
  PUnlockNewItem& item = *UnlockNewItemDatas().add_newitems();
  item.set_newitemid(itemId);
  item.set_unlock(true);
  item.set_unlocklevelid(levelId);
  SaveCache();
}

// The check keeps a mere query from creating the record: the mutable accessor alone would never
// give null.
POceanChestCache* UserCacheMgr::GetOceanChestCache() {
  return userCache_.has_ocean_chest_cache() ? userCache_.mutable_ocean_chest_cache() : nullptr;
}

PLiveCountDownCache* UserCacheMgr::GetLifeCountDownCache() {
  return userCache_.has_live_count_down_cache() ? userCache_.mutable_live_count_down_cache() : nullptr;
}

}  // namespace ZtGame
