#pragma once

#include "engine/task/task.h"
#include "game/play/window/game_over_base.h"

namespace ZtGame {

// The strategy of challenge levels: no label, stars or streaks, but the gold bar, and a win leads back to the picture.
class GameOverChallenge final : public GameOverBase {
 public:
  GameOverChallenge(GameWindow& window, TileItemManager& tileItemManager);

  void InitPage() override;
  void GameFished(GameResult result) override;
  void GameOver(GameResult result) override;

 private:
  Task<> HandleGameWin();
};

}  // namespace ZtGame
