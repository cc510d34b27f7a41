#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace ZtFramework {

// A component whose tweens end with it, whatever their targets.
class AnonymityTweenBehaviour : public Component {
 protected:
  void OnTeardown() override {
    for (const Tween& tween : tweens) tween.Kill();
  }

  std::vector<Tween> tweens;
};

}  // namespace ZtFramework
