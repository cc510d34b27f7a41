#pragma once

#include <span>
#include <vector>

#include "game/levelgen/rules/adaptive_faces.h"

namespace ZtGame {

// The numbers of the tiles that complete a triple within `room` free slots; none when there is no such triple.
// It looks among the free `usable` tiles and, only when they hold no triple, among those that they alone cover.
std::vector<int> FindHint(std::span<const int> bar, std::span<const BoardTile> usable, int room);

}  // namespace ZtGame
