#pragma once

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/data/config/reward_config.h"
#include "game/prelude.h"

namespace ZtGame {

class GameWindow;

// The icon of one reward of a gold collection, on the template "CollectRewardItem". Each flight answers the seconds
// that it takes. An icon that has reached the props is hidden, not destroyed.
class CollectRewardItem : public Component {
 public:
  // Pops up and flies to the reward's prop button, or else to the eighth slot.
  float InitUI(const RewardItemCfg& reward, GameWindow& window);
  // Flies to a local position in the reward dialog.
  float InitUI(const RewardItemCfg& reward, Vec2 endPos);
  // Shows the count multiplied.
  void RewardTimesAni(int times);
  // Flies on from the dialog to the reward's prop button; anything but a prop fades where it is.
  float MovePropPos(GameWindow& window);

 private:
  void OnCreate() override;
  void Show(const RewardItemCfg& reward);
  void ShowCount(int times);
  void Arrive(Ref<Node> target);

  Ref<Image> image_icon;
  Ref<Text> text_count;
  Ref<Node> object_countRoot;
  RewardItemCfg rewardItemCfg;
  Tween itemSequence;
};

}  // namespace ZtGame
