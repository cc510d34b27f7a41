#pragma once

#include <optional>

#include "game/dialogs/animation/reward_claim.h"

namespace ZtGame {

// Presents rewards in rows, without a chest. A tap sends them to their counters, or just ends a show that has none.
class GotLotsRewardsAnimation : public BaseAnimation {
 public:
  Task<int> Play() override;
  void Clean() override;

 private:
  Task<> ShowRewardsItem();
  void OnTap();
  Task<> PlayCollectionAnimation();

  RewardCells cells_;
  std::optional<RewardClaim> claim_;
};

}  // namespace ZtGame
