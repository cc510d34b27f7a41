#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/levels/level_content.h"

namespace ZtGame {

// Whether the solver wins the board or, when play on it leaves anything to chance, at least `percent` of the
// boards of the first `runs` runs.
bool IsWinnable(const std::function<Position(int run)>& boardOf, int runs, int percent);

// Everything that is wrong with the map levels, one line each: rows that break the fills' rules, boards that the
// solver loses, and boards with an element of chance that it wins less than 95 % of the time.
std::vector<std::string> CheckMapLevels(const LevelContent& content, int threads);

// The same for the levels of the weekly challenge.
std::vector<std::string> CheckChallengeLevels(const LevelContent& content, int threads);

}  // namespace ZtGame
