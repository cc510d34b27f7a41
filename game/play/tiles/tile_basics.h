#pragma once

#include <algorithm>
#include <array>
#include <glm/vec2.hpp>
#include <span>

#include "game/data/ids/ranges.h"

namespace ZtGame {

// A layout position, in hundredths of a tile.
using LayoutPoint = glm::ivec2;

// Plain tiles overlap when they are less than this far apart on both axes.
inline constexpr int kOverlapDistance = 90;

// Whether any of the faces lies in any of the ranges.
constexpr bool SpecaialTypeContainsType(std::span<const Range> ranges, std::span<const int> faces) {
  return std::ranges::any_of(ranges, [&](const Range& range) {
    return std::ranges::any_of(faces, [&](int face) { return range.IsIn(face); });
  });
}

// Shells and fish items keep their faces and never enter the bar.
constexpr bool IsSpecialFace(int face) {
  return SpecaialTypeContainsType(std::array{EnumTileType::Shell, EnumTileType::FishItem}, {&face, 1});
}

}  // namespace ZtGame
