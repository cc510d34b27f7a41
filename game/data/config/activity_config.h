#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/reward_config.h"

namespace ZtGame {

// When an activity is open, in unix seconds, both ends included.
struct LifeTimeRange {
  int64_t StartDate = 0;
  int64_t EndDate = 0;
};
BOOST_DESCRIBE_STRUCT(LifeTimeRange, (), (StartDate, EndDate))

// A row of "activities_config".
struct ActivityMainCfgItem {
  int Id = 0;
  int UnlockCondition = 0;  // map level
  int ShowCondition = 0;    // map level
  LifeTimeRange Life;
  int Refresh = 0;       // days
  std::string Activity;  // name of the activity's own table
  int LimitedTimes = 0;
  int LevelStep = 0;
};
BOOST_DESCRIBE_STRUCT(ActivityMainCfgItem, (),
                      (Id, UnlockCondition, ShowCondition, Life, Refresh, Activity, LimitedTimes, LevelStep))

// One gift: a row of "activity_dailybouns".
struct ActivityDailyBonusCfgItem {
  int Id = 0;
  int RewardNum = 0;
  std::vector<ItemWeight> RewardPool;  // here a weight is the quantity given
  std::vector<int> GetWay;
  int WaitTime = 0;  // minutes after the first claim
};
BOOST_DESCRIBE_STRUCT(ActivityDailyBonusCfgItem, (), (Id, RewardNum, RewardPool, GetWay, WaitTime))

// One round of the card-flip game: a row of "activity_fanfan".
struct ActivityFanFanItem {
  int Id = 0;
  int RewardNum = 0;
  int Percent = 0;
  std::vector<ItemWeight> RewardPool;
  std::vector<int> Cards;
};
BOOST_DESCRIBE_STRUCT(ActivityFanFanItem, (), (Id, RewardNum, Percent, RewardPool, Cards))

// A row of "activity_savefish".
struct DailySaveFishTaskCfg {
  int Id = 0;
  int TaskType = 0;  // 1 daily, 2 weekly
  int NeedCondition = 0;
  int RewardNum = 0;
  std::vector<ItemWeight> RewardPool;
  std::vector<RewardItemCfg> RigidReward;
};
BOOST_DESCRIBE_STRUCT(DailySaveFishTaskCfg, (), (Id, TaskType, NeedCondition, RewardNum, RewardPool, RigidReward))

// A row of "activity_jungletreasure".
struct JungleItemConfig {
  int Id = 0;
  int DropId = 0;
  int Limit = 0;
};
BOOST_DESCRIBE_STRUCT(JungleItemConfig, (), (Id, DropId, Limit))

// A row of "activity_facebook".
struct FacebookRewardCfg {
  int Id = 0;
  int DropId = 0;
};
BOOST_DESCRIBE_STRUCT(FacebookRewardCfg, (), (Id, DropId))

// A row of "winfirst_onday".
struct FirstDayRewardCfg {
  int Id = 0;
  int LevelSpan = 0;
  std::vector<ItemWeight> DropIds;
};
BOOST_DESCRIBE_STRUCT(FirstDayRewardCfg, (), (Id, LevelSpan, DropIds))

}  // namespace ZtGame
