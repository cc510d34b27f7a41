// Building the largest board, from the layout's bytes to its faces. It should stay within 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "game/levelgen/rules/challenge_fill.h"
#include "game/levelgen/rules/classic_fill.h"
#include "game/levelgen/rules/curve_rows.h"
#include "game/levelgen/rules/face_pick.h"
#include "tests/support/level_support.h"
#include "tools/levels/level_content.h"
#include "tools/levels/solver/solver.h"

namespace ZtGame {
namespace {

constexpr float kHardestTarget = 0.06f;

// The members are initialised in the order they are declared, and each needs the one before: the
// content gives the level, and the level's FillId selects the layout to serialise.
struct LargestBoard {
  LevelContent content{tests::ShippedContent()};
  // Compares the levels by the tile count of their stage. The first one wins a tie, and the result
  // is a copy.
  MapGameLevelConfig level =
      std::ranges::max(content.levels, {}, [&](const auto& row) { return content.Stage(row.FillId).tiles_size(); });
  std::string bytes = content.layouts.at(level.FillId).SerializeAsString();

  // Decodes the bytes anew on each call, so decoding is part of what the fills measure. The part
  // is moved out of a layout that is about to be destroyed; the layout must have at least one
  // part.
  PTilePart Parse() const {
    PTileMap layout;
    layout.ParseFromString(bytes);
    return std::move(*layout.mutable_level_parts(0));
  }

  CurveLineInfoConfig HardestRow() const { return CurveRowByValue(content.curveRows, level.FillId, kHardestTarget); }
};

// Level, row and seed are the same in each iteration, so the same deal is measured over and over.
void ClassicFill(benchmark::State& state) {
  const LargestBoard board;
  for (auto _ : state) {
    const PTilePart part = board.Parse();
    const CurveLineInfoConfig row = board.HardestRow();
    // Throws if no faces can be picked, which ends the run rather than timing an empty deal.
    const std::vector<int> faces = PickFaces(board.content.faces, board.level.LevelId, row.FillCount).value();
    benchmark::DoNotOptimize(DealClassic(part, ShareTriples(faces, part.total_tiles()), row.Seed));
  }
}
BENCHMARK(ClassicFill)->Unit(benchmark::kMillisecond);

// With every kind of event, and a difficulty that none of the attempts reaches.
void LayeredFill(benchmark::State& state) {
  const LargestBoard board;
  // The constant seed gives each run of the benchmark the same start.
  SeededRandom chance(1);
  for (auto _ : state) {
    const PTilePart part = board.Parse();
    const int kinds = SetFillCountFromMapLayout(part);
    const auto events = FindEvents(board.content.events, std::vector{2003, 2203, 1203, 1003, 1103, 2103});
    // The number of kinds taken from the layout sets both the difficulty bound and the list of
    // faces, which runs from 1 to that number.
    const ChallengeRecipe recipe{1, 9, MaxDiffOf(part, kinds), kinds, Consecutive(1, kinds), events, 100};
    benchmark::DoNotOptimize(DealChallenge(part, recipe, chance));
  }
}
BENCHMARK(LayeredFill)->Unit(benchmark::kMillisecond);

// The position is dealt before the loop, so only the solver is timed, each time from the same
// start.
void SolveBoard(benchmark::State& state) {
  const LargestBoard board;
  const CurveLineInfoConfig row = board.HardestRow();
  const Position start = board.content.ClassicBoard(board.level, row.Seed, row.FillCount, 0);
  for (auto _ : state) benchmark::DoNotOptimize(SolverWins(start));
}
BENCHMARK(SolveBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZtGame
