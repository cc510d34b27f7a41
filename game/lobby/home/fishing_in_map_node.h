#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/data/config/goods_config.h"
#include "game/prelude.h"

namespace ZtGame {

// Lets the battle pet swim to and fro above the play button. It asks for food now and then, and a tap feeds it.
class FishingInMapNode : public Component {
 public:
  // Makes the pet once there is one; it is not replaced afterwards.
  void OnUpdateFishUI();

  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Swim();
  void AskForFood();
  void OnFeedPet();

  Ref<Node> containerCanvas_;
  Ref<Node> petNodeHolder_;
  Ref<Node> petNode_;
  // In the space of the canvas.
  Rect bounds_;
  Vec2 direction_{1, 1};

  std::vector<GoodsConfig> foodConfigs_;
  bool startToFeedTip_ = false;
  float needWaitTimeToTip_ = 0;
  float waitTimeTipTip_ = 0;
};

}  // namespace ZtGame
