#pragma once

#include "engine/tween/tweens.h"
#include "game/dialogs/animation/reward_item.h"
#include "game/prelude.h"

namespace ZtGame {

// The cell in which a show presents one reward: an icon with a count badge.
class RewardDisplayItem : public Component {
 public:
  int DisplayRow = 0;  // from 0
  int DisplayCol = 0;  // from 1
  int ItemCount = 0;
  int ItemId = 0;
  EnumGoodType GoodType = EnumGoodType::Coin;

  // Binds the cell and takes over the reward's count, id and kind.
  void Present(const RewardItem& reward);
  // Sets the looks only. An empty record hides the cell.
  virtual void BindData(const RewardItem& reward);
  virtual Image* GetMainImage() const { return GetNode().Get<Image>(); }
  // What the cell does by itself after it has landed.
  virtual Task<> PlayOtherAnimation(Lifetime /*token*/) { return {}; }
  // Bobs on top of whatever else moves the cell.
  void PlayFloatAnimation(float delayTime);
  // Counts up to `ItemCount` and then sparkles; nothing for a count of one or a cell without the label.
  void PlayCountUp();
  // Stops the bobbing.
  virtual void Clean() { floatSequence_.Kill(); }

 private:
  Tween floatSequence_;
};

// The cell of a collection card, which turns into a star when the card was owned already.
class CardRewardDisplayItem : public RewardDisplayItem {
 public:
  void BindData(const RewardItem& reward) override;
  Image* GetMainImage() const override { return picture_; }
  Task<> PlayOtherAnimation(Lifetime token) override;
  void Clean() override;

 private:
  void OnFirstFrame() override;

  Ref<Image> picture_;
  bool isNew_ = false;
};

}  // namespace ZtGame
