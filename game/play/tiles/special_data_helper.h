#pragma once

#include <glm/vec2.hpp>

#include "game/data/ids/ranges.h"
#include "game/data/messages.h"
#include "schemas/LevelData.pb.h"

namespace ZtGame {

// A layout position, in hundredths of a tile.
using LayoutPoint = glm::ivec2;

// What decides the room that a tile takes in the layout.
struct TileFootprint {
  int face = 0;
  PHeapUPDirection direction{};
  LayoutPoint position{0};
};

// Shells and fish items keep their faces and never enter the bar.
constexpr bool IsSpecialFace(int face) { return EnumTileType::Shell.IsIn(face) || EnumTileType::FishItem.IsIn(face); }

namespace SpecialDataHelper {

// Plain tiles overlap when they are less than this far apart on both axes.
inline constexpr int kOverlapDistance = 90;

// How much farther than a plain tile a fish item reaches to each side.
LayoutPoint JudgeTileAddDistance(int face, PHeapUPDirection direction);

// Whether two tiles overlap. When the first is a shell, its mouth one tile below stands for it.
bool JudgeTileDistanceIntersect(const TileFootprint& a, const TileFootprint& b);

}  // namespace SpecialDataHelper
}  // namespace ZtGame
