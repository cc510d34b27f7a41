#pragma once

#include <boost/describe/class.hpp>
#include <vector>

namespace ZtGame {

// A number of one good: the unit of every reward.
struct RewardItemCfg {
  int GoodsId = 0;
  int Num = 0;

  bool operator==(const RewardItemCfg&) const = default;
};
BOOST_DESCRIBE_STRUCT(RewardItemCfg, (), (GoodsId, Num))

// A reward that is drawn by weight.
struct RewardItemWeight : RewardItemCfg {
  int Weight = 0;
};
BOOST_DESCRIBE_STRUCT(RewardItemWeight, (RewardItemCfg), (Weight))

// One entry of a drop pool.
struct ItemWeight {
  int GoodsId = 0;  // a good or, in a list of drops, a reward package
  int Weight = 0;
};
BOOST_DESCRIBE_STRUCT(ItemWeight, (), (GoodsId, Weight))

// A reward package: a row of "game_rewardconfig".
struct GameRewardInfo {
  int RewardId = 0;
  std::vector<RewardItemCfg> Rewards;
};
BOOST_DESCRIBE_STRUCT(GameRewardInfo, (), (RewardId, Rewards))

}  // namespace ZtGame
