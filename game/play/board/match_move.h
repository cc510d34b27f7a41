#pragma once

#include "engine/tween/tweens.h"
#include "game/prelude.h"

namespace ZtGame {

// Moves a pooled node, and gives the move up when the node is hidden, so that its next user finds it still.
class MatchMove : public Component {
 public:
  // To a local position, in place of any earlier move.
  Tween Move(float time, Vec2 endPos) {
    tweenerMove_.Kill();
    return tweenerMove_ = TweenMove(GetNode(), Space::Local, endPos, time);
  }

 private:
  void OnDeactivate() override { tweenerMove_.Kill(); }

  Tween tweenerMove_;
};

}  // namespace ZtGame
