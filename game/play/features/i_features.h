#pragma once

#include "engine/core/lifetime.h"
#include "game/data/ids/enums.h"
#include "game/prelude.h"

namespace ZtGame {

class GameWindow;
class TileItemManager;

// A special way to play a level. The game-over strategy offers it each of its steps; true takes the step over.
class IFeatures : public Object {
 public:
  virtual void Init(GameWindow& window, TileItemManager& tileManager) = 0;
  // The height of the board's lowest tiles above the slot bar.
  virtual float SlotMoveY() = 0;
  virtual void AwakeInit() = 0;
  virtual bool CreateSpecailTileItem() = 0;
  virtual bool InitPage() = 0;
  virtual bool GameProgressHandle() = 0;
  virtual void GameFished() = 0;
  virtual bool GameOver(GameResult result) = 0;
  // Whether the win only waits for an animation, so that nothing may lose the level any more.
  virtual bool IsWinCertain() const = 0;
};

}  // namespace ZtGame
