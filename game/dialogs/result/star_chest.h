#pragma once

#include <vector>

#include "game/dialogs/animation/reward_item.h"

namespace ZtGame {

// One step of the star bar.
struct ProgressBarAndReward {
  int Progress = 0;  // stars on the bar at its end
  int Max = 0;       // stars that its chest needs
  // The chest that opens at its end; empty for none.
  std::vector<RewardItem> RewardList;
};

namespace StarChest {

// Draws and grants one chest of three: props first, then cards. A card that is owned already becomes a star.
std::vector<RewardItem> HandleReward(int finishedLevelId);

// Grants every chest that `stars` pay for and takes their price off the player's stars. The last step has no chest.
// While the table holds no usable price there are no steps.
std::vector<ProgressBarAndReward> OpenCompleted(int stars, int finishedLevelId);

}  // namespace StarChest
}  // namespace ZtGame
