#pragma once

#include "game/play/special/handle_special_tile_manager.h"
#include "tests/driver/board_player.h"
#include "tests/support/game_fixture.h"

namespace tests {

// A level in the running game, played by pointer events.
class BoardFixture : public GameFixture {
 protected:
  // Starts a map level, or the level that `prepare` pushes, for a player who has seen every tutorial and holds plenty
  // of props. Both run until the board is at rest.
  void StartLevel(int level);
  void StartPrepared(engine::Action prepare);
  // The map level whose layout has the most tiles.
  static int LargestLevel();

  static ZtGame::TileItemManager& Board() { return *ZtGame::TileItemManager::Existing(); }
  static ZtGame::HandleSpecialTileManager& Special() { return *Board().handleSpecialTileManager; }
  static int Held(int goodsId);

  // A whole tap within one frame, on the centre of the node, whatever lies there.
  static void Tap(const engine::Node& node);
  static void Tap(const ZtGame::TileItemHandle& tile) { Tap(tile.GetNode()); }
  static void TapProp(int goodsId);
  // Taps the prop and waits until all that it started is over.
  static void UseProp(int goodsId);
  static void Settle();

  Driver driver{{}};
};

}  // namespace tests
