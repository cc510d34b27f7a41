#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/data/config/fill_config.h"

namespace ZtGame {

// `count` of the faces unlocked on `level`, no two of one theme unless all are needed; none when there are too few.
std::optional<std::vector<int>> PickFaces(std::span<const TileFillConfig> table, int level, int count);

// The ids of the table's first `count` rows.
std::vector<int> FirstFaces(std::span<const TileFillConfig> table, int count);

// Drops the faces beyond the table and adds faces from its head until there are `count`.
std::vector<int> CompleteFaces(std::vector<int> faces, std::span<const TileFillConfig> table, int count);

}  // namespace ZtGame
