#include "tools/levels/seed_search.h"

#include <algorithm>
#include <cmath>

#include "game/levelgen/rules/challenge_fill.h"
#include "tools/levels/level_check.h"
#include "tools/levels/solver/simple_player.h"

namespace ZtGame {
namespace {

constexpr int kCurveRows = 7;
constexpr int kLargestSeed = 1'000'000;
// Three kinds cannot fill seven slots. The next level can be lost, and forgives that with its free revives.
constexpr int kLastSafeLevel = 2;
constexpr int kSafeKinds = 3;
// More kinds than this make a board tiring to read.
constexpr int kMostKinds = 16;
// A newcomer meets them gradually.
constexpr int kMostKindsAtFirst = 8;
constexpr int kLevelsPerKind = 8;
// The levels over which the campaign reaches its full difficulty.
constexpr float kRampLevels = 240;
constexpr int kHard = 2;

constexpr int kScreeningGames = 16;
constexpr int kMeasuringGames = 120;
constexpr float kScreeningTolerance = 0.13f;
constexpr float kTolerance = 0.04f;
constexpr int kTries = 50;
// Stricter than the check, so that a seed does not pass by luck.
constexpr int kProofRuns = 250;
constexpr int kProofPercent = 99;

// A search has one knob: the higher, the harder the boards tend to be.
struct Knob {
  int least = 0;
  int most = 0;
  int setting = 0;

  void Turn(int steps) { setting = std::clamp(setting + steps, least, most); }
};

struct Find {
  int seed = 0;
  int setting = 0;
  float winRate = 0;
};

using BoardOf = std::function<Position(int seed, int setting, int run)>;

// Tries seeds, turning the knob towards the target; settles for the nearest winnable board when none is near enough.
Find SearchBoard(const BoardOf& boardOf, float target, Knob& knob, SeededRandom& random) {
  const auto miss = [&](float rate) { return std::abs(rate - target); };
  std::optional<Find> best;
  for (int tries = 0; tries < kTries || !best; ++tries) {
    if (tries > 10 * kTries) throw std::runtime_error("no winnable board was found");
    Find find{random.Next(1, kLargestSeed), knob.setting};
    const Position board = boardOf(find.seed, find.setting, 0);
    const float estimate = SimpleWinRate(board, kScreeningGames, random);
    if (miss(estimate) > kTolerance) knob.Turn(estimate > target ? 1 : -1);
    const float slack = kScreeningTolerance * std::max(1.0f, 6.0f * static_cast<float>(tries) / kTries - 2);
    if (miss(estimate) > slack) continue;

    find.winRate = std::round(SimpleWinRate(board, kMeasuringGames, random) * 100) / 100;
    // A board that plain play never wins is a riddle, not a level.
    if (find.winRate == 0 || (best && miss(find.winRate) >= miss(best->winRate))) continue;
    if (!IsWinnable([&](int run) { return boardOf(find.seed, find.setting, run); }, kProofRuns, kProofPercent)) {
      knob.Turn(-1);
      continue;
    }
    best = find;
    if (miss(find.winRate) <= kTolerance) break;
  }
  return *best;
}

// Even the easiest board of a level has enough kinds to be worth looking at, and the hardest repeats some.
Knob KindsKnob(const LevelContent& content, const MapGameLevelConfig& level) {
  if (level.LevelId <= kLastSafeLevel) return {kSafeKinds, kSafeKinds, kSafeKinds};
  const int triples = content.Stage(level.FillId).total_tiles() / kTilesPerTriple;
  const int most = std::min({triples * 4 / 5, content.UnlockedFaces(level.LevelId), kMostKinds,
                             kMostKindsAtFirst + level.LevelId / kLevelsPerKind});
  const int least = std::min(level.LevelId < 8 ? 4 : level.LevelId < 30 ? 5 : 6, most);
  return {least, most, std::min(least + 2, most)};
}

}  // namespace

WinRateBand BandOf(const LevelContent& content, const MapGameLevelConfig& level) {
  const float ramp = std::sqrt(std::min(1.0f, static_cast<float>(level.LevelId) / kRampLevels));
  const auto easing = [ramp](float early, float late) { return std::lerp(early, late, ramp); };
  if (level.LevelId <= kLastSafeLevel) return {};
  if (level.LevelDiffType > kHard) return {easing(0.8f, 0.55f), easing(0.3f, 0.06f)};
  if (level.LevelDiffType == kHard) return {easing(0.9f, 0.7f), easing(0.5f, 0.1f)};
  if (content.levels[level.LevelId - 2].LevelDiffType >= kHard) return {1, easing(0.95f, 0.8f)};
  if (HasFish(level)) return {1, easing(0.95f, 0.65f)};
  return {easing(1, 0.96f), easing(1, 0.36f)};
}

std::vector<CurveLineInfoConfig> SearchCurveRows(const LevelContent& content, const MapGameLevelConfig& level) {
  const WinRateBand band = BandOf(content, level);
  const auto boardOf = [&](int seed, int kinds, int run) { return content.ClassicBoard(level, seed, kinds, run); };
  SeededRandom random(level.FillId);
  Knob kinds = KindsKnob(content, level);
  std::vector<CurveLineInfoConfig> rows;
  for (int row = 0; row < kCurveRows; ++row) {
    const Find find = SearchBoard(boardOf, band.At(static_cast<float>(row) / (kCurveRows - 1)), kinds, random);
    rows.push_back({level.FillId, 0, find.seed, find.setting, find.winRate, level.LevelId});
  }
  std::ranges::sort(rows, {}, [](const auto& row) { return std::tuple(-row.DiffValue, row.FillCount, row.Seed); });
  for (int row = 0; row < kCurveRows; ++row) rows[row].LineNumber = row + 1;
  return rows;
}

ChallengeSeed SearchChallengeSeed(const LevelContent& content, const GameLevelConfigBase& level, float target,
                                  int salt) {
  constexpr int kSteps = 16;
  const PTilePart& part = content.Stage(level.FillId);
  const float maxDiff = MaxDiffOf(part, SetFillCountFromMapLayout(part));
  const auto difficultyAt = [&](int step) {
    return std::round(maxDiff * static_cast<float>(step) / kSteps * 100) / 100;
  };
  const auto boardOf = [&](int seed, int step, int run) {
    return content.ChallengeBoard(level, seed, difficultyAt(step), run);
  };
  SeededRandom random(salt);
  Knob steps{1, kSteps, kSteps / 3};
  const Find find = SearchBoard(boardOf, target, steps, random);
  return {find.seed, difficultyAt(find.setting)};
}

}  // namespace ZtGame
