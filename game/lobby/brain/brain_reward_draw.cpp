/*
 * Draws one reward and adds up to two different props to show beside it, taken from the same rows.
 */
#include "game/lobby/brain/brain_reward_draw.h"

#include "game/data/find_by.h"
#include "game/data/goods/weighted_draw.h"
#include "game/data/ids/goods_ids.h"

namespace ZtGame {

std::optional<BrainRewardDraw> DrawBrainRewards(std::span<const RewardItemWeight> rewards) {
  constexpr std::size_t kOtherCards = 2;
  if (rewards.empty()) return std::nullopt;

  const RewardItemWeight* weighted = DrawByWeight(rewards);
  BrainRewardDraw draw{.picked = weighted ? *weighted : engine::Random::Element(rewards)};
  // The order decides who is left out: if DiceId is picked, the others are GourGlassId and
  // MagicWandId, while a pick outside the three leaves out the wand.
  for (const int prop : {GoodsIDs::GourGlassId, GoodsIDs::DiceId, GoodsIDs::MagicWandId}) {
    const RewardItemWeight* row = FindBy(rewards, &RewardItemWeight::GoodsId, prop);
    if (row && prop != draw.picked.GoodsId && draw.others.size() < kOtherCards) draw.others.push_back(*row);
  }
  return draw;
}

}  // namespace ZtGame
