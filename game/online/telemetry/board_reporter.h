#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/ids/enums.h"

namespace ZtGame {

// What the telemetry reads of the level that is being played.
struct BoardFacts {
  TileGameType gameType = TileGameType::Normal;
  int levelId = 0;
  int fillId = 0;
  float totalProgress = 0;  // 0 to 1.
  int partTileCount = 0;    // All tiles of the level, those hidden in shells too.
  int tilesOnBoard = 0;
  int validSlotTiles = 0;
  int waitingShells = 0;
  int failedCount = 0;        // How often the bar has filled up in this attempt.
  std::vector<int> propUses;  // Of the undo, match and shuffle props.
};

// Lets the telemetry ask about a board for as long as this object lives. The board hub holds one as a member.
class BoardReporter {
 public:
  explicit BoardReporter(std::function<BoardFacts()> describe);

  // The facts of the newest board, or nothing outside a level.
  static std::optional<BoardFacts> Current();

 private:
  std::shared_ptr<std::function<BoardFacts()>> describe_;
};

}  // namespace ZtGame
