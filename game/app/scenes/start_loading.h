#pragma once

#include <string_view>

#include "engine/scene/component_singleton.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace ZtGame {

// The first loading screen. Its bar creeps towards full, and it removes itself when the first real scene has started.
class StartLoading : public ComponentSingleton<StartLoading> {
 public:
  // Replaces the bar by a notice that the game cannot start.
  void ShowFailure(std::string_view cause);

 private:
  void OnFirstFrame() override;
  void OnSceneStarted();
  void ShowProgress(float fill, float markerWidth);

  Tween fillTween_;
};

}  // namespace ZtGame
