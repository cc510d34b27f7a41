/*
 * Loads the layouts and tables of a content folder and deals the boards that the checks and
 * searches play. The constructor fills all the data, and the const methods only read it. Each
 * dealing method looks up the stage by fill id, deals faces by the rules of its fill and turns the
 * deal into a `Position`. Randomness comes from a generator made afresh from `run`, so equal
 * arguments give equal boards, whatever thread asks.
 */
#include "tools/levels/level_content.h"

#include <fmt/format.h>

#include "framework/json/json.h"
#include "game/data/find_by.h"
#include "game/data/ids/enums.h"
#include "game/data/ids/ranges.h"
#include "game/levelgen/rules/challenge_fill.h"
#include "game/levelgen/rules/classic_fill.h"
#include "game/levelgen/rules/const_fill.h"
#include "game/levelgen/rules/special_data_helper.h"
#include "game/levelgen/rules/unseeded_fills.h"
#include "platform/files.h"
#include "tools/levels/layout_text.h"

namespace ZtGame {
namespace {

// Without a file the table keeps its default value. A parse error is thrown again with the path in
// front, as a `std::runtime_error`.
template <class Table>
void ReadTable(const std::filesystem::path& folder, std::string_view name, Table& table) {
  const std::filesystem::path file = folder / "tables" / fmt::format("{}.json", name);
  try {
    if (const auto text = platform::ReadFile(file)) table = ZtFramework::FromJson<Table>(*text);
  } catch (const ZtFramework::JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// The row is found by the level's `SaveFishLevelId`, not its `LevelId`. Its fill id must be the
// level's too, because the items are placed on that layout. The returned reference points into
// `rows`.
const SaveFishKeyConfig& FishRowOf(const std::vector<SaveFishKeyConfig>& rows, const MapGameLevelConfig& level) {
  const SaveFishKeyConfig* row = FindBy(rows, &SaveFishKeyConfig::LevelId, level.SaveFishLevelId);
  if (!row || row->FillId != level.FillId) throw std::runtime_error("it needs a fish row with its own fill id");
  return *row;
}

// Adds the items to a position that already holds the stage's tiles, since it links the two in
// both directions.
void AddFishItems(const PTilePart& part, const SaveFishKeyConfig& row, int run, Position& position) {
  constexpr size_t kItems = 3;
  SeededRandom chance(run);
  const std::vector<SpecialTileInfo> items = SpecialDataHelper::GetFishSpecialTileInfo(part, row, chance);
  if (items.size() != kItems) throw std::runtime_error("its fish row does not place three items");
  for (const auto& [sibling, item] : items) {
    for (const int lower : item.downtile()) {
      // Only numbers below `tiles_size()` stand for tiles of the stage; other numbers get no link
      // here.
      if (lower < part.tiles_size()) position.tiles[lower].upTiles.push_back(item.tile_number());
    }
    // The face follows from the row's `SaveMode`, counted from the first fish item id.
    position.tiles.push_back({.number = item.tile_number(),
                              .face = EnumTileType::FishItem.Min + row.SaveMode,
                              .upTiles = {item.uptile().begin(), item.uptile().end()},
                              .x = item.pos().x(),
                              .y = item.pos().y()});
  }
}

}  // namespace

bool HasFish(const MapGameLevelConfig& level) { return level.GameType == static_cast<int>(EnumGameFeature::SaveFish); }

LevelContent::LevelContent(const std::filesystem::path& folder) {
  for (const AuthoredLayout& layout : ReadLayoutFolder(folder / "levels")) {
    // A layout is converted once and copied to each of its fill ids. `ReadLayoutFolder` has
    // already refused ids that are claimed twice, so nothing is overwritten.
    const PTileMap converted = ConvertLayout(layout.map);
    for (const int fillId : layout.fillIds) layouts[fillId] = converted;
  }
  ReadTable(folder, "map_gamelevel_default", levels);
  ReadTable(folder, "challenge_gamelevel", challengeLevels);
  ReadTable(folder, "diff_curve_line", curveRows);
  ReadTable(folder, "tilegames_events", events);
  ReadTable(folder, "match_tbnormallevelconstfill", constFills);
  ReadTable(folder, "match_tbsavefishkeyconfig", fishRows);
  ReadTable(folder, "normaltile", faces);
  ReadTable(folder, "tt_list", tripleKinds);
  ReadTable(folder, "tt_range", grades);
}

const PTilePart& LevelContent::Stage(int fillId) const {
  const auto layout = layouts.find(fillId);
  if (layout == layouts.end()) throw std::runtime_error(fmt::format("no layout has the fill id {}", fillId));
  return layout->second.level_parts(0);
}

// The unlocking level itself counts: a face with `UnLockLevel` 20 is included from level 20 on.
int LevelContent::UnlockedFaces(int level) const {
  return static_cast<int>(std::ranges::count_if(faces, [&](const auto& face) { return face.UnLockLevel <= level; }));
}

std::vector<TileGameEvent> LevelContent::EventsOf(const GameLevelConfigBase& level) const {
  return FindEvents(events, level.Events);
}

Position LevelContent::ClassicBoard(const MapGameLevelConfig& level, int seed, int kinds, int run) const {
  const PTilePart& part = Stage(level.FillId);
  const std::vector<TileTypeInfo> shares = ShareTriples(Consecutive(1, kinds), part.total_tiles());
  Deal deal = DealClassic(part, shares, seed);
  // The rows' `LevelId` is matched with the level's fill id, not with its `LevelId`. A row has no
  // effect unless the level's `IsConstFill` is positive.
  if (const auto* row = FindBy(constFills, &NormalLevelConstFill::LevelId, level.FillId);
      row && level.IsConstFill > 0) {
    // Works on the deal, so it must come before the deal becomes a position.
    ApplyClassicConstFill(*row, level.IsConstFill, shares, deal);
  }
  Position position = StartPosition(part, deal);
  if (HasFish(level)) AddFishItems(part, FishRowOf(fishRows, level), run, position);
  return position;
}

// Seed and difficulty are parameters and not read from the level, so a search can try values that
// no table holds yet.
Position LevelContent::ChallengeBoard(const GameLevelConfigBase& level, int seed, float difficulty, int run) const {
  const PTilePart& part = Stage(level.FillId);
  const int kinds = SetFillCountFromMapLayout(part);
  // Odd runs introduce the octopus and even ones do not, so runs 0 and 1 together cover both
  // cases.
  const ChallengeRecipe recipe{.seed = seed,
                               .difficulty = difficulty,
                               .maxDiff = MaxDiffOf(part, kinds),
                               .kinds = kinds,
                               .faces = Consecutive(1, kinds),
                               .events = EventsOf(level),
                               .dispersedPercent = level.DispersedPercent,
                               .introducesOctopus = run % 2 == 1};
  SeededRandom chance(run);
  return StartPosition(part, DealChallenge(part, recipe, chance).deal);
}

Position LevelContent::UnseededBoard(const MapGameLevelConfig& level, int run) const {
  const PTilePart& part = Stage(level.FillId);
  SeededRandom chance(run);
  if (FillIdRange::ExploreLevel.IsIn(level.FillId)) {
    // Even runs take nothing away, odd ones the full `kExploreReduction`.
    const int reduction = run % 2 * kExploreReduction;
    return StartPosition(part, DealExplore(part, Consecutive(1, part.fill_tiles()), reduction, chance));
  }
  const auto counts = tripleKinds.find(level.FillId - FillIdRange::TripleLevel.Min);
  // An empty list of ranges has to be ruled out before the remainder below divides by its size.
  if (counts == tripleKinds.end() || grades.Ranges.empty())
    throw std::runtime_error("tt_list or tt_range has no entry");
  // With three ranges, runs 0 to 3 use entries 0, 1, 2 and 0 again. The seed drawn below still
  // differs between runs that share a grade, as far as chance allows.
  const int grade = grades.Ranges[run % grades.Ranges.size()].Diff;
  return StartPosition(part, DealTriple(part, SplitKindsByGrade(counts->second, grade), chance.Next(0, kTripleSeeds)));
}

}  // namespace ZtGame
