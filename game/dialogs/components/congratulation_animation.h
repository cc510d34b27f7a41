#pragma once

#include <vector>

#include "engine/tween/tweens.h"
#include "game/prelude.h"

namespace ZtGame {

// Pops up the images of a banner one after another whenever it becomes active.
class CongratulationAnimation : public Component {
 private:
  void OnCreate() override;
  void OnActivate() override;

  std::vector<Ref<Node>> images_;
  std::vector<Tween> sequences_;
};

}  // namespace ZtGame
