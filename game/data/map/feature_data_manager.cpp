/*
 * Decides whether a map feature is open by comparing the player's progress with a level from the
 * client settings, and asks ActivityDataManager for the level that an activity still requires.
 * Apart from that it keeps a day lock: SetActivityLockOneDay stores one end time in the local
 * preferences, and IsInChangeDeivceStrictTime turns a table name into a feature and compares that
 * time with the clock. The object itself holds no state.
 */
#include "game/data/map/feature_data_manager.h"

#include <algorithm>

#include "framework/storage/local_pref_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/util/utility.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/config/configs.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/map/map_settings.h"
#include "game/prelude.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

EnumFeatureKey FeatureOfActivityTable(std::string_view table) {
  if (table == Configs::ACTIVITY_SAVE_FISH_CFG) return EnumFeatureKey::ActivitySaveFish;
  if (table == Configs::ACTIVITY_JUNGLE_TREASURE) return EnumFeatureKey::ActivityJungleTreasure;
  if (table == Configs::ACTIVITY_DIALYBOUNS_CFG) return EnumFeatureKey::ActivityDailyBonus;
  if (table == Configs::ACTIVITY_FANFAN_CFG) return EnumFeatureKey::ActivityFlop;
  // An unlisted table becomes None, which is not among the features under the day lock, so
  // IsDayLocked answers false for it.
  return EnumFeatureKey::None;
}

bool IsDayLocked(EnumFeatureKey key) {
  if (std::ranges::count(FeatureDataManager::EffectByChangeUserDeviceId, key) == 0) return false;
  // Dates are compared, not their stored forms: that of a local date is a negative number.
  const int64_t lockedUntil = LocalPrefsHelper::GetLong(LocalPrefKeys::KEY_LOCK_ACTIVITY_TIMESTAMP, 0);
  // The bound is inclusive: the stored instant itself still counts as locked.
  return platform::Now() <= platform::DateTime::FromBinary(lockedUntil);
}

int LevelStillRequiredFor(EnumActivityName activity) {
  int required = 0;
  // An unlocked activity yields 0, whatever the call wrote to `required`.
  return ActivityDataManager::Instance().IsActivityUnlocked(activity, &required) ? 0 : required;
}

}  // namespace

bool FeatureDataManager::IsFeatureUnlock(EnumFeatureKey key) const {
  const GameMapDataManager& map = GameMapDataManager::Instance();
  switch (key) {
    // Challenge needs its level to be won, while the other two open as soon as their level is the
    // current one: a banner level of 3 opens once level 2 is won.
    case EnumFeatureKey::Challenge: return map.IsLevelFinished(GetUnLockCondition(key));
    case EnumFeatureKey::Banner:
    case EnumFeatureKey::DoubleBlueStar: return map.GetCurrentPlayingLevel() >= GetUnLockCondition(key);
    default: return false;
  }
}

int FeatureDataManager::GetUnLockCondition(EnumFeatureKey key) const {
  switch (key) {
    case EnumFeatureKey::Challenge: return MapSettings::ChallengeUnlockLevel();
    case EnumFeatureKey::Banner: return MapSettings::BannerUnlockLevel();
    case EnumFeatureKey::DoubleBlueStar: return MapSettings::DoubleStar().unlockLevel;
    case EnumFeatureKey::ActivitySaveFish: return LevelStillRequiredFor(EnumActivityName::SaveFish);
    case EnumFeatureKey::ActivityDailyBonus: return LevelStillRequiredFor(EnumActivityName::DailyBouns);
    case EnumFeatureKey::ActivityFlop: return LevelStillRequiredFor(EnumActivityName::Fanfan);
    default: return 0;
  }
}

void FeatureDataManager::SetActivityLockOneDay() {
  LocalPrefsHelper::SetLong(LocalPrefKeys::KEY_LOCK_ACTIVITY_TIMESTAMP, Utility::GetEndOfDay());
}

bool FeatureDataManager::IsInChangeDeivceStrictTime(std::string_view key) const {
  return IsDayLocked(FeatureOfActivityTable(key));
}

}  // namespace ZtGame
