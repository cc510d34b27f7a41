#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// Puts the developer panels into the level scene and shows their buttons. The scene adds it only with `--dev`.
class LevelTools : public Component {
 public:
  // The buttons' names below the window's content.
  static constexpr char kGeneratorButton[] = "Button_Test";
  static constexpr char kCurvesButton[] = "Button_TestLine";
  static constexpr char kReplayButton[] = "Button_TestReplay";

 private:
  void OnCreate() override;
};

}  // namespace ZtGame
