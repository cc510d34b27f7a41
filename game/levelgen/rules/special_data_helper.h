#pragma once

#include <utility>
#include <vector>

#include "game/data/config/level_config.h"
#include "game/levelgen/rules/layout.h"
#include "game/levelgen/rules/seeded_random.h"

namespace ZtGame {

// A fish item's layout record, and the number of the tile just under which it is drawn.
struct SpecialTileInfo {
  int SiblingIndexNumber = 0;
  PTileInfo pTileInfo;
};

// The overlap of tiles of any size, and the placement of the items of a save-the-fish level.
namespace SpecialDataHelper {

// How much further than a plain tile this one reaches from its centre, along x and y.
std::pair<int, int> JudgeTileAddDistance(int face, int direction);

// Whether tiles a and b overlap. When a is a shell, its mouth is tested: the place one tile below it.
bool JudgeTileDistanceIntersect(int faceA, int directionA, const PVector2& positionA, int faceB, int directionB,
                                const PVector2& positionB);

// Buries the row's items in an untouched stage, numbered on from its tiles. The records say what lies on each item and
// what it lies on; the caller adds the reverse links to the tiles. Stops early when a layer has no anchor left.
std::vector<SpecialTileInfo> GetFishSpecialTileInfo(const PTilePart& part, const SaveFishKeyConfig& row,
                                                    SeededRandom& chance);

}  // namespace SpecialDataHelper
}  // namespace ZtGame
