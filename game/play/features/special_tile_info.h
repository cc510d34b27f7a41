#pragma once

#include "game/data/messages.h"
#include "schemas/LevelData.pb.h"

namespace ZtGame {

// A tile that a level feature puts on the board.
struct SpecialTileInfo {
  PTileInfo pTileInfo;
  // The number of the board tile whose place in the drawing order it takes.
  int SiblingIndexNumber = 0;
};

}  // namespace ZtGame
