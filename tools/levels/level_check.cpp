/*
 * Checks the levels' rows against the rules of their fills and lets the solver play their boards.
 * The fill id of a map level decides which checks it gets; challenge levels share the event and
 * seed checks with map levels of that fill. A check throws at its first fault, and `ForEachLevel`
 * turns that into the level's single line, so later faults show only once the first is mended.
 * Cheap checks of the rows mostly come before the boards, which take up to 100 solver runs each.
 */
#include "tools/levels/level_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "game/data/ids/ranges.h"
#include "game/levelgen/rules/challenge_fill.h"
#include "game/levelgen/rules/unseeded_fills.h"
#include "tools/levels/for_each_level.h"
#include "tools/levels/layout_text.h"
#include "tools/levels/solver/solver.h"

namespace ZtGame {
namespace {

constexpr int kRuns = 100;
constexpr int kLeastPercentWon = 95;
// The message in `CheckClassic` spells out both limits, so it has to change with them.
constexpr size_t kFewestCurveRows = 6;
constexpr size_t kMostCurveRows = 10;
constexpr size_t kSeedInfoSize = 3;
constexpr int kFewestOpeningTiles = 6;
constexpr int kOctopusColours = 9;
// Each squid leaves the player at least one free tile of the stage to tap.
constexpr int kFreeTilesPerSquid = 2;

void Require(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error(fault);
}

// Stops as soon as the losses exceed what `percent` allows.
bool WinsEnough(const std::function<Position(int)>& boardOf, int runs, int percent) {
  // 100 runs at 95 percent allow 5 losses; the sixth brings this to -1. The division rounds down,
  // so 10 runs would allow none.
  int lossesLeft = runs * (100 - percent) / 100;
  for (int run = 0; run < runs && lossesLeft >= 0; ++run) lossesLeft -= SolverWins(boardOf(run), run) ? 0 : 1;
  return lossesLeft >= 0;
}

// Tests each curve row of the level's fill id, then the set of line numbers as a whole.
void CheckClassic(const LevelContent& content, const MapGameLevelConfig& level) {
  std::set<int> lines;
  for (const CurveLineInfoConfig& row : content.curveRows) {
    if (row.FillId != level.FillId) continue;
    lines.insert(row.LineNumber);
    Require(row.FillCount <= content.UnlockedFaces(level.LevelId), "a curve row needs faces that are still locked");
    const auto boardOf = [&](int run) { return content.ClassicBoard(level, row.Seed, row.FillCount, run); };
    Require(IsWinnable(boardOf, kRuns, kLeastPercentWon),
            fmt::format("the solver loses line {} (seed {})", row.LineNumber, row.Seed));
  }
  // Distinct line numbers count, so two rows for one line add just one.
  Require(lines.size() >= kFewestCurveRows && lines.size() <= kMostCurveRows, "it needs 6 to 10 curve rows");
  Require(lines.contains(level.DiffLevel), "its DiffLevel names no curve row");
}

void CheckEvents(const LevelContent& content, const GameLevelConfigBase& level) {
  const std::vector<TileGameEvent> events = content.EventsOf(level);
  // `EventsOf` leaves out events without a row, so a shorter list gives them away.
  Require(events.size() == level.Events.size(), "an event has no row");
  const PTilePart& stage = content.Stage(level.FillId);
  const auto freeTiles =
      std::ranges::count_if(stage.tiles(), [](const PTileInfo& tile) { return tile.uptile().empty(); });
  std::set<int> elements;
  int specialKinds = 0;
  for (const TileGameEvent& event : events) {
    constexpr int kIdsPerElement = 100;
    // Ids in the same hundred are one kind: 101 and 150 both give 1, and the second insertion
    // fails.
    Require(elements.insert(event.SpecialId / kIdsPerElement).second, "two events are of one kind");
    Require(!EnumTileType::KissFish.IsIn(event.SpecialId), "a kiss-fish event does nothing");
    Require(event.GroupList.size() <= kOctopusColours, "it asks for more octopus colours than there are");
    // Three squids, for example, need six tiles with nothing on top.
    Require(event.Count * kFreeTilesPerSquid <= freeTiles, "its squids leave too few free tiles");
    // An empty list adds up to 0 and passes.
    Require(std::reduce(event.CountList.begin(), event.CountList.end()) % kTilesPerTriple == 0,
            "its shells hide no whole triples");
    // Each entry of `GroupList` is a kind of its own, and a positive `GroupCount` adds one more:
    // three entries and a count of 2 make 4 kinds.
    specialKinds += static_cast<int>(event.GroupList.size()) + (event.GroupCount > 0 ? 1 : 0);
  }
  // The comparison is strict so that at least one kind is left for ordinary tiles.
  Require(specialKinds < SetFillCountFromMapLayout(stage), "it has too many special kinds");
}

// Seed and difficulty stay fixed over the runs; only what `run` decides differs.
void CheckSeed(const LevelContent& content, const GameLevelConfigBase& level, int seed, float difficulty) {
  const auto boardOf = [&](int run) { return content.ChallengeBoard(level, seed, difficulty, run); };
  Require(IsWinnable(boardOf, kRuns, kLeastPercentWon), fmt::format("the solver loses seed {} too often", seed));
}

void CheckSpecial(const LevelContent& content, const MapGameLevelConfig& level) {
  Require(level.LowSeed > 0 && level.HighSeed > 0 && level.LowDiff > 0 && level.HighDiff > 0, "it has no seeds");
  Require(level.LowInfo.size() == kSeedInfoSize && level.HighInfo.size() == kSeedInfoSize, "its infos need 3 numbers");
  // Levels that use either feature are refused here instead of being passed on the strength of
  // other boards.
  Require(level.DispersedPercent == 0 && level.IsConstFill == 0, "dispersion and constant fills are not checked");
  CheckEvents(content, level);
  CheckSeed(content, level, level.LowSeed, level.LowDiff);
  CheckSeed(content, level, level.HighSeed, level.HighDiff);
}

void CheckUnseeded(const LevelContent& content, const MapGameLevelConfig& level) {
  const PTilePart& part = content.Stage(level.FillId);
  if (FillIdRange::ExploreLevel.IsIn(level.FillId)) {
    // Order 0 is the top depth, so orders 0 and 1 are the upper two.
    const auto upper = std::ranges::count_if(part.tiles(), [](const PTileInfo& tile) { return tile.order() < 2; });
    Require(upper >= kFewestOpeningTiles, "too few tiles lie on the two upper depths");
    // Odd runs deal with the full reduction, so the layout needs more kinds than it takes away.
    Require(part.difficulty() >= 2 && part.fill_tiles() > kExploreReduction, "its layout needs `plays` and `kinds`");
  } else {
    Require(level.LevelId > kLastLevelWithoutTripleFill, "the triple fill starts after level 300");
    // "tt_list" is keyed by the distance from the first triple fill id, not by the fill id itself.
    const auto counts = content.tripleKinds.find(level.FillId - FillIdRange::TripleLevel.Min);
    Require(counts != content.tripleKinds.end() &&
                std::reduce(counts->second.begin(), counts->second.end()) == part.tiles_size(),
            "its tt_list entry does not add up to its tiles");
  }
  // `IsWinnable` may settle for two runs, but here the run also picks the reduction or grade, so
  // all runs are played.
  Require(WinsEnough([&](int run) { return content.UnseededBoard(level, run); }, kRuns, kLeastPercentWon),
          "the solver loses too many of its boards");
}

void CheckLevel(const LevelContent& content, const MapGameLevelConfig& level) {
  Require(FitsScreen(content.Stage(level.FillId), HasFish(level) ? kFishBoardHeight : kBoardHeight),
          "its board does not fit");
  const EnumFillType fill = FillIdRange::WhichLevel(level.FillId);
  if (fill == EnumFillType::Challenge) return CheckSpecial(content, level);
  Require(level.Events.empty(), "only challenge fill ids carry events");
  // Fills that are neither challenge nor normal go to `CheckUnseeded`, which takes all but explore
  // ids for triple ones.
  fill == EnumFillType::Normal ? CheckClassic(content, level) : CheckUnseeded(content, level);
}

void CheckLevel(const LevelContent& content, const ChallengeGameLevelConfig& level) {
  Require(FillIdRange::ChallengeLevel.IsIn(level.FillId), "its fill id is no challenge fill id");
  CheckEvents(content, level);
  // `BakeChallengeLevels` writes only the "Low" grade, so that is the one to check.
  CheckSeed(content, level, level.LowSeed, level.LowDiff);
}

}  // namespace

bool IsWinnable(const std::function<Position(int)>& boardOf, int runs, int percent) {
  const Position first = boardOf(0);
  const BoardShape shape(first);
  // Fish items lie elsewhere from run to run, so a board with them needs the full series even when
  // play itself leaves nothing to chance.
  if (Playfield(shape, first).HasChance() || !shape.fishItems.Empty()) return WinsEnough(boardOf, runs, percent);
  // Run 1 differs from run 0 when the level introduces an octopus of one colour.
  return SolverWins(first) && SolverWins(boardOf(1));
}

std::vector<std::string> CheckMapLevels(const LevelContent& content, int threads) {
  return ForEachLevel(content.levels, threads, [&](size_t index) { CheckLevel(content, content.levels[index]); });
}

std::vector<std::string> CheckChallengeLevels(const LevelContent& content, int threads) {
  return ForEachLevel(content.challengeLevels, threads,
                      [&](size_t index) { CheckLevel(content, content.challengeLevels[index]); });
}

}  // namespace ZtGame
