#pragma once

#include <array>
#include <string_view>

#include "engine/core/singleton.h"

namespace ZtGame {

enum class EnumFeatureKey {
  None,
  Challenge,
  Banner,
  ActivitySaveFish,
  ActivityDailyBonus,
  ActivityFlop,
  ActivityJungleTreasure,
  DoubleBlueStar,
};

// Tells which features are open to the player.
class FeatureDataManager : public engine::Singleton<FeatureDataManager> {
 public:
  // The features that the day lock closes.
  static constexpr std::array EffectByChangeUserDeviceId{
      EnumFeatureKey::ActivityDailyBonus, EnumFeatureKey::ActivityFlop, EnumFeatureKey::ActivityJungleTreasure,
      EnumFeatureKey::ActivitySaveFish};

  // False for the activities: this gate never offers them, and their own state is ActivityDataManager's to tell.
  bool IsFeatureUnlock(EnumFeatureKey key) const;
  // The map level that opens the feature; 0 for an activity that is already unlocked.
  int GetUnLockCondition(EnumFeatureKey key) const;

  // Closes the daily activities until midnight, so that progress restored on another device cannot claim them twice.
  void SetActivityLockOneDay();
  // Whether that lock now holds for the activity with this table name.
  bool IsInChangeDeivceStrictTime(std::string_view key) const;
};

}  // namespace ZtGame
