#pragma once

#include "engine/tween/tweens.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Moves a hint arrow up and down until its node is deactivated.
class ArrowMoveAnimation : public Component {
 public:
  void LocalMoveY(float relativeY, float time) {
    move_.Kill();
    move_ = TweenMoveY(GetNode(), Space::Local, relativeY, time).SetRelative().TieTo(this);
    move_.SetEase(Ease::Linear).SetLoops(kForever, LoopMode::Yoyo);
  }

 private:
  void OnDeactivate() override { move_.Kill(); }

  Tween move_;
};

// Hides an effect's node after a while; a replay starts the wait over.
class SetAnimationHideTime : public Component {
 public:
  void SetHideTime(float paramTime) {
    hide_.Kill();
    hide_ = DelayedCall(this, paramTime, [this] { Hide(); });
  }
  void Hide() { GetNode().SetActive(false); }

 private:
  void OnDeactivate() override { hide_.Kill(); }

  Tween hide_;
};

}  // namespace ZtFramework
