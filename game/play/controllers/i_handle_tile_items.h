#pragma once

#include "engine/task/task.h"
#include "game/prelude.h"

namespace ZtGame {

// Reacts to a tile's move into the bar, or to the triple that the move completes.
class IHandleTileItems : public Object {
 public:
  // Changes the game's state at once.
  virtual void HandleData(int tileId, int tileType, bool isProp) = 0;
  // Shows what `HandleData` did; the board does not wait for it.
  virtual Task<> PlayEffects() { return {}; }
};

}  // namespace ZtGame
