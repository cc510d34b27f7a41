#pragma once

#include <glm/vec2.hpp>

#include "game/data/ids/ranges.h"

namespace ZtGame {

// A layout position, in hundredths of a tile.
using LayoutPoint = glm::ivec2;

// Plain tiles overlap when they are less than this far apart on both axes.
inline constexpr int kOverlapDistance = 90;

// Shells and fish items keep their faces and never enter the bar.
constexpr bool IsSpecialFace(int face) { return EnumTileType::Shell.IsIn(face) || EnumTileType::FishItem.IsIn(face); }

}  // namespace ZtGame
