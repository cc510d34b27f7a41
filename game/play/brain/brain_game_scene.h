#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "game/data/ids/enums.h"
#include "game/prelude.h"

namespace ZtGame {

// Starts the brain-training scene, books a won game and presents the result.
class BrainGameScene : public Component {
 private:
  void OnCreate() override;
  void OnTeardown() override;
  Task<> SetUp();
  void OnBrainTrainGameOver(GameResult result);
  Task<> PresentWin();
};

}  // namespace ZtGame
