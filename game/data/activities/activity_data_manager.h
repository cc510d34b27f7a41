#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/singleton.h"
#include "game/data/activities/activity_view_data.h"
#include "game/data/config/activity_config.h"

namespace game::match3 {
class PJungleTreasureData;
}

namespace ZtGame {

// Runs the lobby's timed activities. Their records live in the user cache, and are created and renewed only at
// start-up and after a won level. Each activity's operations are defined in a file of its own.
class ActivityDataManager : public engine::Singleton<ActivityDataManager>, public engine::Object {
 public:
  // Renews what is due and starts listening.
  void Init();
  void RegisterEventListener();
  void UnRegisterEventListener();
  // Creates or renews the record of every activity that is open and unlocked; the level is 0 at start-up.
  void CheckToCreateOrUpdateActivityData(int passedLevelId);
  // The level is -1 for a challenge level.
  void OnGameWin(int levelId);

  // The activity's row of the activity table; null when it has none.
  static const ActivityMainCfgItem* FindActivityConfig(EnumActivityName name);
  static bool IsInLife(const LifeTimeRange& life);
  // Also tells the level that unlocks it, which is 0 for an activity that is not open now.
  bool IsActivityUnlocked(EnumActivityName name, int* unlockRequired = nullptr) const;

  // The lobby's icons, latest unlock level first; None asks for all. Only the two offers have icons.
  using NodesData = std::vector<std::pair<EnumActivityName, ActivityNodeUIData>>;
  NodesData GetActivityNodesData(EnumActivityName needActivityName = EnumActivityName::None) const;
  std::optional<ActivityNodeUIData> FindActivityNodeData(EnumActivityName name) const;
  bool ActivityCanCollect(std::span<const EnumActivityName> names) const;
  EnumActivityName CanPlayActivityForGameWinDialog() const;

  // Draws one unit `needCount` times; each good is listed once, in the order in which it was first drawn.
  static std::vector<RewardItemCfg> GetRandomRewardItemCfgs(std::span<const ItemWeight> pool, int needCount);

  // The midnight that ends a cycle of `refresh` calendar days. Times are binary dates.
  static int64_t GetEndUpdateTime(int64_t datestamp, int refresh);
  // The days left until Monday, today included.
  static int GetEndOfWeek();
  static bool IsActivityRestartNewDay(int64_t time, int stepDay);
  static bool IsActivityRestartWithWeek(int64_t currenTime);

  // The daily bonus: a row of gifts, each claimed directly or multiplied by an ad.
  void UpdateDailyBonusData(int refreshTime, int limitedTime);
  DailyBonusUIData GetDailyBonusUIData() const;
  void OnDailyBonusTakeReward();
  void OnDailyBonusWatchAd();
  bool IsDailyBonusActivityFinishedInLife() const;

  // The card flip: won levels earn chances at a short card game.
  void UpdateFlopActivityData(int refreshTime, int limitedTime);
  FanFanUIData GetFlopActivityUIData() const;
  void OnFlopGameOverToConsumeHeart(bool isWin);
  void OnFlopTakeReward();
  // The game's result alone grants the gift, so the screen's claim has nothing left to do.
  void OnFlopTakeRewardFromEvent(int /*giftIndex*/) {}
  bool IsFlopActivityFinishedInLife() const;

  // Save the fish: daily tasks give hearts, and a week's hearts open chests.
  void UpdateDailySaveFishActivityData();
  SaveFishUIData GetSaveFishActivityUIData() const;
  // Tasks are counted from 0.
  void OnTakeDailyTaskReward(int taskId);
  bool IsSaveFishActivityFinishedInLife() const;

  void UpdateJungleTreasureActivityData();
  const PJungleTreasureData& JungleTreasureCachedData() const;
  bool IsJungleTreasureActivityFinishedInLife() const;
  bool IsJungleTreasureActivityHasRed() const;

  // The reward for the first level won on a day.
  void UpdateFirstWinOnDay();
  // What was granted; empty when there is nothing to claim today.
  std::vector<RewardItemCfg> ClaimFirstWinReward();
  bool IsFirstWinFinishedInLife() const;

  bool IsPromotionRemoveAdActivityFinishedInLife() const;

 private:
  void EarnFlopChance();
  void CountSavedFish(int levelId);
};

}  // namespace ZtGame
