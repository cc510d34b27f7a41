#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/data/activities/activity_view_data.h"
#include "game/prelude.h"

namespace ZtGame {

// The sprite of a gift's chest; gifts are counted from 0.
std::string FlopChestSprite(int gift, bool isOpen);

// The card flip's track of three gifts: opened ones, the current one at full size, and locked ones.
class FlopGiftScroller : public Component {
 public:
  // Shows the gifts that are won so far, with their rewards.
  void UpdateData(const FanFanUIData& flop);
  void JumpToCurrentIndex(bool playTween);

  int CurrentGiftIndex() const { return currentGiftIndex_; }
  // Null when every gift is won.
  Node* GetCurrentGiftTransform() const { return Cell(currentGiftIndex_); }
  // Where the current chest stands, in world units.
  Vec2 GetCurrentGiftGlobalPosition() const;

 private:
  Node* Cell(int gift) const;
  void InitFlopGiftItemCellView(int gift, const std::vector<RewardItemCfg>& rewards);
  float GetFlopGiftPositionX(int index) const;

  int currentGiftIndex_ = 0;
};

}  // namespace ZtGame
