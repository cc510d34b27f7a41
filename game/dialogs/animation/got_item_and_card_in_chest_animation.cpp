/*
 * Spreads a chest's rewards when cards are among them. SpreadRewards, called by the base once
 * cells_ exists, picks a layout by the numbers of rewards and cards, gets a cell for each reward
 * from CellFor, and throws it from the chest to its place. The size of cells_ sets both the
 * stagger and the spare places, so cells must be added in reward order.
 */
#include "game/dialogs/animation/got_item_and_card_in_chest_animation.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/templates/templates.h"
#include "game/data/ids/asset_names.h"

namespace ZtGame {
namespace {

constexpr float kCellSpacing = 0.1f;

}  // namespace

std::vector<Task<>> GotItemAndCardInChestAnimation::SpreadRewards(Vec2 startPos) {
  const std::vector<RewardItem>& rewards = data_.RewardItems;
  // Five rewards with two cards look for "layout_5_withcard2".
  Node* layout = window_->Find(
      fmt::format("layout_{}_withcard{}", rewards.size(), std::ranges::count_if(rewards, &RewardItem::IsCard)));
  if (layout) {
    layout->SetActive(true);
    layout->SetAsLastSibling();
  }
  std::vector<Task<>> sequences;
  for (int cards = 0, others = 0; const RewardItem& reward : rewards) {
    // Cards and other rewards are numbered apart, from 1: a reward, a card and a reward become
    // node1, card_node1 and node2.
    RewardDisplayItem& cell = CellFor(reward, layout, reward.IsCard() ? ++cards : ++others);
    cell.Present(reward);
    cells_->emplace_back(cell);
    Node& node = cell.GetNode();
    // The node already stands at its goal, so this has to be read before it is moved to the chest.
    const Vec2 place = node.LocalPosition();
    node.SetLocalPosition(startPos);
    node.SetScale(0.3f);
    // The whole cell fades in, so that no badge or name shows before its picture.
    node.GetOrAdd<CanvasGroup>().SetAlpha(0);
    // The cell has been added by now, so the first one waits 0.1 s.
    sequences.push_back(LandCell(cell, place, [&cell, token = Token()] { cell.PlayOtherAnimation(token).Forget(); })
                            .Insert(0, TweenAlpha(node, 1, 0.2f))
                            .SetDelay(static_cast<float>(cells_->size()) * kCellSpacing)
                            .AsTask());
  }
  return sequences;
}

RewardDisplayItem& GotItemAndCardInChestAnimation::CellFor(const RewardItem& reward, const Node* layout, int number) {
  const std::string name = fmt::format("{}{}", reward.IsCard() ? "card_node" : "node", number);
  Node* node = layout ? layout->Find(name) : nullptr;
  if (!node) {
    node = &Instantiate(reward.IsCard() ? "RewardCardItem" : Common::REWARDGOODSITEM, *window_);
    node->SetName(name);
    // The current reward is not in cells_ yet, so the size is its index.
    node->SetLocalPosition(PlaceWithoutLayout(static_cast<int>(cells_->size())));
  }
  return reward.IsCard() ? node->GetOrAdd<CardRewardDisplayItem>() : node->GetOrAdd<RewardDisplayItem>();
}

}  // namespace ZtGame
