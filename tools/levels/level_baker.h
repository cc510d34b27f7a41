#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ZtGame {

struct BakeJob {
  std::filesystem::path content;
  // The `LevelId`s to bake, as text; empty for all.
  std::vector<std::string> levels;
  int threads = 1;
};

// Searches boards for map levels: rewrites their rows of "diff_curve_line", or their seeds in the level table.
// Returns a line for each level for which none was found; the others are written all the same.
std::vector<std::string> BakeMapLevels(const BakeJob& job);

// Searches boards for the rows of "challenge_gamelevel" and rewrites their `LowSeed` and `LowDiff`.
std::vector<std::string> BakeChallengeLevels(const BakeJob& job);

}  // namespace ZtGame
