#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/data/config/reward_config.h"
#include "game/prelude.h"

namespace ZtGame {

// A bubble that lists what a chest holds. Add it to an instance of "ItemTipInBox".
class ItemTipInBoxView : public Component {
 public:
  // The bubble removes itself after a while. Without items it shows "?" and stays.
  void SetData(const std::vector<RewardItemCfg>& items);
  float GetWidthOfBox() const { return GetNode().Size().x; }
};

// Lets a tap on a weekly reward open a bubble with its contents.
class ItemTipInSaveFishWeekReward : public Component {
 public:
  // `positionY` is the world height at which the bubble opens.
  void SetData(std::vector<RewardItemCfg> items, std::string heartProgress, float positionY);
  float GetWidthOfBox() const { return GetNode().Size().x; }

 private:
  void OnFirstFrame() override;
  void OnTeardown() override;
  void OpenBubble();

  float positionY_ = 0;
  std::optional<std::vector<RewardItemCfg>> rewardItemCfgs_;
  std::string heartProgress_;
};

}  // namespace ZtGame
