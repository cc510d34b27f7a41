#pragma once

#include <cstdlib>
#include <span>

#include "game/data/messages.h"
#include "schemas/LevelData.pb.h"

namespace ZtGame {

// Layout positions count hundredths of a tile.
inline constexpr int kTileSpan = 100;
// How far each covered tile of a heap peeks out.
inline constexpr int kHeapStep = 10;
inline constexpr int kTilesPerTriple = 3;
// The layered placement deals no deeper than this many depths.
inline constexpr int kMaxDepths = 20;

inline constexpr char kMapLayoutFolder[] = "Assets/TileDatasNew/";
inline constexpr char kChallengeLayoutFolder[] = "Assets/TileDatas/";

// Whether one of two plain tiles whose centres are this far apart lies on the other.
inline bool TilesOverlap(int dx, int dy) {
  constexpr int kReach = 89;
  return std::abs(dx) <= kReach && std::abs(dy) <= kReach;
}

// The difficulty of the hardest fill: each kind spans from the highest to the deepest tile still unused.
float CalculateFillTypeMaxDiff(std::span<const int> layerSizes, int kinds, int tiles);

// Links, peels and numbers the tiles of an authoring layout. Throws `std::runtime_error` when a stage is missing or
// has no tiles.
PTileMap ConvertLayout(const PLevelMap& source);

}  // namespace ZtGame
