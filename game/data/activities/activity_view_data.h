#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/config/reward_config.h"
#include "game/data/ids/enums.h"
#include "game/data/messages.h"

namespace game::match3 {
enum EnumPlayingStatus : int;
}

// What the activity screens are handed. Every 64-bit time is a binary date.
namespace ZtGame {

enum class EnumActivityName {
  None = -1,
  Fanfan,
  DailyBouns,
  SaveFish,
  JungleTreasure,
  AdRemovePromoted,
  PetHatching,
  FirstWinReward,
  LoginFb,
  StarChest,
  Collect,
};

// One activity icon of the lobby.
struct ActivityNodeUIData {
  bool IsUnlock = false;
  int RequireLevel = 0;
  int64_t EndUpdateTime = 0;
  bool HasRedDot = false;
  bool IsFinishedInLife = false;
  bool IsIniting = false;
  int ExtraData = 0;
};

struct DailyBonusUIData {
  std::vector<EnumPlayingStatus> RewardStatus;
  std::vector<std::vector<RewardItemCfg>> RewardItems;
  int64_t NextCoolDownTime = 0;
  std::vector<EnumDailyBonusGetWay> GetWays;  // of the next gift; empty when all are claimed
  std::vector<int> RewardAlreadyTokenWays;    // -1 not claimed, 0 directly, else the ad's multiplier
  int64_t EndDate = 0;
};

// The card-flip screens.
struct FanFanUIData {
  int RequiredLevel = 0;  // only while locked
  bool IsUnlock = false;
  int Quality = 0;  // chances earned in this cycle
  int LimitedQuality = 0;
  int PlayTime = 0;  // games won
  int HeartCount = 0;
  std::vector<EnumPlayingStatus> RewardStatus;
  std::vector<std::vector<RewardItemCfg>> RewardIds;
  std::vector<int> RewardCounts;
  std::vector<int> Cards;  // of the next game; empty when every gift is won
  int Percent = 0;
  int64_t EndDate = 0;
};

// The daily and weekly save-the-fish tasks; all empty until the activity has started.
struct SaveFishUIData {
  std::vector<EnumPlayingStatus> DailyTasksStatus;
  std::vector<EnumPlayingStatus> WeekTasksStatus;
  std::vector<std::pair<int, int>> DailyTasksProgress;  // done, needed
  std::vector<std::vector<RewardItemCfg>> DailyTasksRewards;
  std::vector<std::string> DailyTasksFish;
  float WeekTasksProgress = 0;
  std::string WeekTasksHeartProgress;
  std::vector<std::pair<float, std::vector<RewardItemCfg>>> WeekTasksRewards;  // place on the bar, contents
  std::vector<std::string> WeekTasksShowProgress;
  int64_t EndOfTheDay = 0;
  int EndOfTheWeek = 0;  // days left
  bool GotBoxAnimation = false;
};

}  // namespace ZtGame
