#pragma once

#include <chrono>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Shows the smoothed frame time at the foot of the screen, except in a release deployment.
class FPSDisplay : public Component {
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDebugDraw() override;

  // The game's own clock steps evenly whatever happens, so it cannot tell a slow frame.
  std::chrono::steady_clock::time_point lastFrame_;
  float deltaTime_ = 0;
};

}  // namespace ZtFramework
