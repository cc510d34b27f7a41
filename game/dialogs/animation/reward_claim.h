#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/dialogs/animation/base_animation.h"
#include "game/dialogs/animation/reward_display_item.h"

namespace ZtGame {

using RewardCells = std::vector<Ref<RewardDisplayItem>>;

// Sends the cells of a show to their counters. Destroying it removes those that are still under way.
class RewardClaim : public Object {
 public:
  RewardClaim(RewardCells cells, RewardFlyTable wherePlay, std::optional<AfterCollectionActions> afterActions);
  ~RewardClaim() override;

  // Ends when every cell has gone, by whatever road. One that has nowhere to fly pops in place.
  Task<> Run();

 private:
  Task<> Collect(Ref<RewardDisplayItem> cell);
  Task<> CollectCoins(Ref<RewardDisplayItem> cell);
  void Fly(RewardDisplayItem& cell, EnumTransformName target);
  void OnArrival(EnumGoodType kind, EnumTransformName target, Ref<Node> particle);
  EnumTransformName TargetOf(const RewardDisplayItem& cell) const;
  // False when there is none for that kind.
  bool RunAfterAction(EnumGoodType kind) const;

  RewardCells cells_;
  RewardFlyTable wherePlay_;
  std::optional<AfterCollectionActions> afterActions_;
  std::map<EnumTransformName, int> underWay_;
  int flightIndex_ = 0;
};

}  // namespace ZtGame
