#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

// What the props decide, over plain faces. `bar` never includes clearing tiles, and all draws are unseeded.
namespace ZtGame {

struct WandTarget {
  int face = 0;
  // The tiles that its triple lacks.
  int count = 0;
};

// The distinct faces of the board that can enter the bar.
std::vector<int> RemainTileType(std::span<const int> board);

// A face of which the bar holds two, else one that it holds, else one of the board; none when all are special.
std::optional<WandTarget> DataRid(std::span<const int> bar, std::span<const int> board);

// Exchanges the faces of free and covered tiles so that the player is likely to find a triple. Shells and fish items
// keep theirs.
void ShuffleFaces(std::span<const int> bar, std::span<int> free, std::span<int> covered);

// The common way of a shuffle: around the waypoints and on towards the dice. Its last point is left to each tile.
std::vector<engine::Vec2> CalculateChangePath(std::span<const engine::Vec2> waypoints, engine::Vec2 dice);

// The faces of which `faces` holds from `least` to `most`, in the order of their first appearance.
std::vector<int> FacesHeld(std::span<const int> faces, int least, int most);

}  // namespace ZtGame
