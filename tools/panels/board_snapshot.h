#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/play/tiles/tile_basics.h"
#include "game/prelude.h"

namespace ZtGame {

class TileItemManager;

// One tile at one moment.
struct RecordTileInfo {
  int tileNumber = 0;
  int tileType = 0;
  LayoutPoint position{0};
  int order = 0;
  std::vector<int> downTileList;
  std::vector<int> upTileList;
  bool bool_isClick = false;
  int clickIndex = 0;
  Vec2 localPos{0};
  bool hasFoam = false;
  // Nothing for a tile without seaweed.
  std::optional<bool> isSeaweedOpen;
};

// A board at rest, to which a replay can go back. Squids are not part of it: they stay where they have jumped.
struct BoardSnapshot {
  static BoardSnapshot Take(const TileItemManager& board);
  // Throws a PanelError, and changes nothing, once a shell has let out a tile since.
  void Restore(TileItemManager& board) const;

  // In the order of drawing.
  std::vector<RecordTileInfo> recordTileInfoList;
  // The numbers of the tiles on the board, in the bar from left to right, and under seaweed.
  std::vector<int> tileRemianList;
  std::vector<int> tileSelect;
  std::vector<int> seaweedList;
  int additionalNumberSlots = 0;
  int clickNumber = 0;
  bool isGameOver = false;
};

}  // namespace ZtGame
