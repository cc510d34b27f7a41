#pragma once

#include <vector>

#include "tools/levels/level_content.h"

namespace ZtGame {

// The win rates of the simple player between which a level's boards should lie.
struct WinRateBand {
  float easiest = 1;
  float hardest = 1;

  // The rate at `share` of the way from the easiest to the hardest.
  float At(float share) const { return easiest + (hardest - easiest) * share; }
};

// Follows from the level's number, its `LevelDiffType`, and whether it follows a hard level or has a clock.
WinRateBand BandOf(const LevelContent& content, const MapGameLevelConfig& level);

// Curve rows for a classic level, spread over its band, the easiest first. The solver wins each.
std::vector<CurveLineInfoConfig> SearchCurveRows(const LevelContent& content, const MapGameLevelConfig& level);

struct ChallengeSeed {
  int seed = 0;
  float difficulty = 0;
};

// A seed and difficulty for a level on a challenge fill id, with a win rate near `target`. `salt` tells levels apart.
ChallengeSeed SearchChallengeSeed(const LevelContent& content, const GameLevelConfigBase& level, float target,
                                  int salt);

}  // namespace ZtGame
