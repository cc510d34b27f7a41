#pragma once

#include "game/play/board/tile_item_manager.h"
#include "tests/driver/driver.h"
#include "tools/levels/solver/solver.h"

namespace tests {

// Plays the level on the screen by taps, with the solver's advice.
class BoardPlayer {
 public:
  explicit BoardPlayer(Driver& driver) : driver_(driver) {}

  // Taps the solver's next tile; false when there is no board at rest or something is in the way.
  bool TapNext();

 private:
  Driver& driver_;
  engine::Ref<ZtGame::TileItemManager> board_;
  ZtGame::Solver solver_;
};

// The board of the level on the screen, once it has been dealt; otherwise null.
ZtGame::TileItemManager* CurrentBoard();
// Waits for that board, and fails when none comes.
ZtGame::TileItemManager& AwaitBoard(Driver& driver);
// True while nothing on the board is under way and the level goes on. Tiles may still fly to the bar.
bool IsAtRest(const ZtGame::TileItemManager& board);
// The tiles that would take a tap.
ZtGame::TileList TappableTiles(const ZtGame::TileItemManager& board);

// Touches the screen if a tutorial that any touch closes is showing, and says whether one was.
bool TouchTutorial(Driver& driver);

// Wins the current level, or fails.
void SolveBoard(Driver& driver);
// Plays on as `SolveBoard` does until `count` more triples have been made.
void MakeTriples(Driver& driver, int count);
// Taps tiles that complete no triple until the bar holds `count`.
void FillBar(Driver& driver, int count);

}  // namespace tests
