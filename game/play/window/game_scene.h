#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "game/prelude.h"

namespace ZtGame {

// Puts the level scene together: the board's managers, the backgrounds and the window.
class GameScene : public Component {
  void OnCreate() override { SetUp().Forget(); }
  void OnTeardown() override;
  Task<> SetUp();
};

}  // namespace ZtGame
