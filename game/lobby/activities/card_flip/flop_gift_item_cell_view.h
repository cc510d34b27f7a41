#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/data/config/reward_config.h"
#include "game/prelude.h"

namespace ZtGame {

// A chest that shows its contents in a bubble when tapped. The target is the node itself if it carries an image, else
// its child "Bg".
class FlopGiftItemCellView : public Component {
 public:
  void SetData(std::vector<RewardItemCfg> items) { itemInfos_ = std::move(items); }
  // Removes the open bubble, whichever chest it belongs to.
  static void CloseTip();

 private:
  void OnFirstFrame() override;
  void OnTeardown() override { CloseTip(); }
  void OpenTip();

  std::vector<RewardItemCfg> itemInfos_;
};

}  // namespace ZtGame
