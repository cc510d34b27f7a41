#pragma once

#include <string>
#include <vector>

#include "engine/task/task.h"
#include "game/data/config/level_config.h"
#include "game/play/window/game_over_base.h"

namespace ZtGame {

// The strategy of map levels: the level label, stars and streaks, and the win dialog with the level's chest.
class GameOverNormal final : public GameOverBase {
 public:
  GameOverNormal(GameWindow& window, TileItemManager& tileItemManager);

  void InitPage() override;
  void GameFished(GameResult result) override;
  void GameOver(GameResult result) override;

 private:
  // Null for a level that the table does not have.
  const MapGameLevelConfig* Row() const;
  bool IsHard() const { return Row() && Row()->IsSolid > 0; }
  // Only the level after the last finished one earns stars and moves the streaks.
  bool IsFrontier() const;

  void HandleStar();
  std::string StreakText(int plays) const;
  void ShowStarCount(int count);
  void FlyDoubleStar();

  void ReportResult(GameResult result);
  void BookFrontierWin();
  Task<> HandleGameWin();
  // Plays the show of the level's chest over the win dialog.
  Task<> GoToLobby(std::vector<RewardItemCfg> rewards);
};

}  // namespace ZtGame
