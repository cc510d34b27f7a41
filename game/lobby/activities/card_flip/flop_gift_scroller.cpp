/*
 * Draws the track of gift chests around the one to be won next. The number of rounds played
 * becomes the current index, and sprites, locks, sizes and positions all follow from it, so it is
 * set before anything else is refreshed.
 */
#include "game/lobby/activities/card_flip/flop_gift_scroller.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "game/lobby/activities/card_flip/flop_gift_item_cell_view.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {
namespace {

constexpr int kCells = 3;
constexpr float kCellWidth = 248;
constexpr float kGap = 30;
constexpr float kSmallScale = 0.7f;
constexpr float kTweenedSmallScale = 0.6f;
constexpr float kScaleSeconds = 0.3f;
constexpr Vec2 kChestInCell{0, -25};

}  // namespace

std::string FlopChestSprite(int gift, bool isOpen) {
  // Gift 0 gives "flop_box_001", and gift 2 when open gives "flop_boxopen_003".
  return fmt::format("{}{:03}", isOpen ? "flop_boxopen_" : "flop_box_", gift + 1);
}

Node* FlopGiftScroller::Cell(int gift) const { return GetNode().Find(fmt::format("FlopGiftItemPrefab{}", gift + 1)); }

void FlopGiftScroller::UpdateData(const FanFanUIData& flop) {
  currentGiftIndex_ = flop.PlayTime;
  for (int gift = 0; gift < std::ssize(flop.RewardIds); ++gift) InitFlopGiftItemCellView(gift, flop.RewardIds[gift]);
  JumpToCurrentIndex(false);
}

void FlopGiftScroller::InitFlopGiftItemCellView(int gift, const std::vector<RewardItemCfg>& rewards) {
  Node* cell = Cell(gift);
  // A reward without a cell in the template is skipped.
  if (!cell) return;
  cell->GetOrAdd<FlopGiftItemCellView>().SetData(rewards);
  const Node& card = cell->At("Bg");
  SetNativeSprite(card, gift == currentGiftIndex_ ? "flop_chest_bg001" : "flop_chest_bg002");
  // Gifts before the current one are shown open and those after it locked. Once the index is past
  // the last gift, all are open and none twinkles.
  SetNativeSprite(card.At("Image"), FlopChestSprite(gift, gift < currentGiftIndex_));
  ShowChild(card, "lock", gift > currentGiftIndex_);
  ShowChild(card, "Twinkle", gift == currentGiftIndex_);
}

float FlopGiftScroller::GetFlopGiftPositionX(int index) const {
  const auto widthOf = [this](int gift) { return gift == currentGiftIndex_ ? kCellWidth : kCellWidth * kSmallScale; };
  float x = widthOf(index) / 2;
  for (int gift = 0; gift < index; ++gift) x += widthOf(gift) + kGap;
  // The origin lies half the summed cell widths from the row's left edge. With gift 0 current the
  // widths are 248, 173.6 and 173.6, which puts gift 0 at 124 - 297.6 = -173.6 and gift 1 at 67.2.
  for (int gift = 0; gift < kCells; ++gift) x -= widthOf(gift) / 2;
  return x;
}

void FlopGiftScroller::JumpToCurrentIndex(bool playTween) {
  for (int gift = 0; gift < kCells; ++gift) {
    Node* cell = Cell(gift);
    if (!cell) continue;
    const bool isCurrent = gift == currentGiftIndex_;
    // Positions jump in either case; only the scale is tweened.
    cell->SetLocalPosition({GetFlopGiftPositionX(gift), cell->LocalPosition().y});
    if (playTween) {
      TweenScale(cell, isCurrent ? 1 : kTweenedSmallScale, kScaleSeconds);
    } else {
      cell->SetScale(isCurrent ? 1 : kSmallScale);
    }
  }
}

Vec2 FlopGiftScroller::GetCurrentGiftGlobalPosition() const {
  const Node* cell = GetCurrentGiftTransform();
  // With no cell for the current index, the point is taken from the scroller's own node.
  return (cell ? *cell : GetNode()).LocalToWorld(kChestInCell);
}

}  // namespace ZtGame
