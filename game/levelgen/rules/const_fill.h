#pragma once

#include <vector>

#include "game/data/config/fill_config.h"
#include "game/levelgen/rules/deal.h"

namespace ZtGame {

// The `IsConstFill` value that writes the configured faces as they are.
inline constexpr int kDirectConstFill = 2;

// The tiles to which a constant-fill row gives the face `index`.
struct ConstFillInfo {
  int index = 0;
  std::vector<int> numberList;
};

// The row's groups, largest first, without numbers that a board of `tiles` tiles does not have.
std::vector<ConstFillInfo> HandleConstFillInfo(const NormalLevelConstFill& row, int tiles);

// Constant fill of a classic board: unless direct, each group gathers tiles of the kind at its own position.
void ApplyClassicConstFill(const NormalLevelConstFill& row, int mode, const std::vector<TileTypeInfo>& kinds,
                           Deal& deal);

// Constant fill of a challenge board: as the classic one, but each such kind also takes its group's face.
void ApplyChallengeConstFill(const NormalLevelConstFill& row, int mode, std::vector<TileTypeInfo> kinds, Deal& deal);

}  // namespace ZtGame
