#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// The backdrop of a level.
class GameBgWindow : public Component {
 public:
  // Paints the backgrounds that the level's record names; where it names none, the scene's own stay.
  void InitBg();

 private:
  void Paint(std::string_view image, std::string_view sprite);
};

// The backdrop of the level just won, under a shadow that lifts when the next scene has started.
class GameSuccessEffect : public Component {
  void OnActivate() override;
  void OnSceneStarted();
};

}  // namespace ZtGame
