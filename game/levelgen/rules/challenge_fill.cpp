/*
 * Deals a challenge board from a recipe: the special tiles come first, then the face kinds with
 * their shares of triples, then a face for the tiles, and last the shells and squids ordered at
 * the start. Faces go on by layers when a plan can be made and at random when not; a recipe with a
 * curve row skips planning and lays its own kinds at random. One seeded generator runs through
 * these steps, so changing their order or adding a draw changes the board that a seed gives.
 */
#include "game/levelgen/rules/challenge_fill.h"

#include <algorithm>

#include "game/data/find_by.h"
#include "game/levelgen/rules/classic_fill.h"
#include "game/levelgen/rules/list_sort.h"
#include "game/levelgen/rules/special_placement.h"

namespace ZtGame {
namespace {

constexpr int kFewestKinds = 4;
constexpr int kDepthsOfShallowStage = 5;
constexpr int kDepthsOfMiddleStage = 7;

// For shell entries the sum counts extra hidden tiles, not triples, because their `groupCount`
// holds that number.
int SumOfGroups(const std::vector<TileTypeInfo>& kinds) {
  int sum = 0;
  for (const TileTypeInfo& kind : kinds) sum += kind.groupCount;
  return sum;
}

// The special kinds, and ordinary ones that share the other triples; the largest kind first.
std::vector<TileTypeInfo> GetLevelFillType(int totalTiles, const ChallengeRecipe& recipe, const SpecialOrders& orders) {
  std::vector<TileTypeInfo> kinds = orders.kinds;
  // Special kinds use up places in `recipe.kinds`. The cap keeps `recipe.faces[i]` in range, and a
  // result of zero or less adds no ordinary kind.
  const auto ordinary = static_cast<int>(std::min(recipe.kinds - std::ssize(kinds), std::ssize(recipe.faces)));
  // Hidden tiles need partners too: 90 tiles and 6 hidden ones make 32 triples, of which special
  // kinds holding 4 leave 28.
  const int triples = (totalTiles + SumOfGroups(orders.shellCount)) / kTilesPerTriple - SumOfGroups(kinds);
  SeededRandom order = KindOrderRandom();
  for (int i = 0; i < ordinary; ++i) {
    const TileTypeInfo kind{recipe.faces[i], TripleQuota(triples, ordinary, i)};
    const size_t position = order.NextIndex(kinds.size());
    // With fewer triples than ordinary kinds, the later kinds get a quota of 0 and stay off the
    // list.
    if (kind.groupCount >= 1) kinds.insert(kinds.begin() + position, kind);
  }
  // The planner allots layers in this order, and the kind at the end takes whatever positions
  // remain.
  ListSort(kinds, [](const TileTypeInfo& kind) { return -kind.groupCount; });
  return kinds;
}

void HandleAllFillType(const PTilePart& part, const ChallengeRecipe& recipe, const SpecialOrders& orders,
                       SeededRandom& random, ChallengeBoard& board) {
  // Each hidden tile widens a layer by one position, so a shell hiding 3 adds one to each of the
  // first three layers. A draw on such a position sends the face to `shellTypeList`.
  const std::vector<int> capacities = CalculateOrderCount(SortLayerTile(part), orders.shellCount);
  const LayerGoal goal{recipe.difficulty, recipe.maxDiff, part.tiles_size()};
  if (std::optional<LayerPlan> plan = PlanLayers(board.kinds, capacities, goal, random)) {
    board.plan = std::move(*plan);
    PlaceOnLayers(part, board.kinds, board.plan, capacities, recipe.dispersedPercent, random, board.deal);
  } else {
    PlaceAtRandom(board.kinds, SumOfGroups(orders.shellCount), random, board.deal);
  }
}

void NewTileFillData(const PTilePart& part, const ChallengeRecipe::CurveRow& row, SeededRandom& random,
                     ChallengeBoard& board) {
  // Restarts the caller's generator through the reference, so the faces do not depend on what was
  // drawn for special tiles, and later steps go on from the row's sequence.
  random = SeededRandom(row.seed);
  board.deal.seed = row.seed;
  board.deal.kinds = row.kinds;
  board.kinds = ShareTriples(Consecutive(1, row.kinds), part.total_tiles());
  PlaceAtRandom(board.kinds, 0, random, board.deal);
}

}  // namespace

std::vector<TileGameEvent> FindEvents(std::span<const TileGameEvent> table, std::span<const int> ids) {
  std::vector<TileGameEvent> events;
  for (const int id : ids) {
    if (const TileGameEvent* event = FindBy(table, &TileGameEvent::EventId, id)) events.push_back(*event);
  }
  return events;
}

// Reads the depth from the first tile, so the list must begin with a deepest one. For 30 triples,
// up to 5 depths give 15 kinds, 6 or 7 give 12, and more give 10.
int SetFillCountFromMapLayout(const PTilePart& part) {
  const int depths = part.tiles().empty() ? 0 : part.tiles(0).order() + 1;
  const int triples = part.total_tiles() / kTilesPerTriple;
  const float triplesPerKind = depths <= kDepthsOfShallowStage ? 2 : depths <= kDepthsOfMiddleStage ? 2.5f : 3;
  return std::max(static_cast<int>(static_cast<float>(triples) / triplesPerKind), kFewestKinds);
}

float MaxDiffOf(const PTilePart& part, int kinds) {
  return CalculateFillTypeMaxDiff(CalculateOrderCount(SortLayerTile(part), {}), kinds, part.tiles_size());
}

ChallengeBoard DealChallenge(const PTilePart& part, const ChallengeRecipe& recipe, SeededRandom& chance) {
  ChallengeBoard board{.deal = BlankDeal(part, recipe.seed, recipe.kinds)};
  SeededRandom random(recipe.seed);
  SpecialOrders orders = HandleAllSpecailTileInfo(part, recipe.events, random, chance, board.deal);
  board.droppedOctopusGroups = orders.droppedOctopusGroups;
  // A shell needs both a place and faces to hide, and a curve row hides none.
  if (recipe.curveRow || ShellCandidates(part, board.deal).empty()) orders.shellCount.clear();

  if (recipe.curveRow) {
    NewTileFillData(part, *recipe.curveRow, random, board);
  } else {
    board.kinds = GetLevelFillType(part.total_tiles(), recipe, orders);
    HandleAllFillType(part, recipe, orders, random, board);
  }
  // Shells follow the fill because the tiles they replace must already have faces, which join the
  // hidden ones.
  HandleCreateShellTile(part, orders.shellCount, random, board.deal);
  HandleCreateSquidTile(part, orders.squidCount, random, board.deal);
  if (recipe.introducesOctopus) HandleAllSpecailTileGuideFill(part, board.deal);
  return board;
}

}  // namespace ZtGame
