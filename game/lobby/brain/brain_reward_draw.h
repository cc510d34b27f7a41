#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/data/config/reward_config.h"

namespace ZtGame {

// What lies under the three cards of a first brain-training win.
struct BrainRewardDraw {
  RewardItemCfg picked;
  // For the other two cards, in their order; a prop that the level has no row for is left out.
  std::vector<RewardItemCfg> others;
};

// Draws the picked card by weight, or evenly when no row has one. Nothing when there are no rows.
std::optional<BrainRewardDraw> DrawBrainRewards(std::span<const RewardItemWeight> rewards);

}  // namespace ZtGame
