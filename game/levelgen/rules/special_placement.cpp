/*
 * Turns a stage's special events into overlays, extra kinds, shells and squids.
 * `HandleAllSpecailTileInfo` lays foam and seaweed straight into the deal, but only collects
 * orders for the rest. Shells and squids need a deal that has its faces, since a shell takes over
 * a tile's face and squids read faces to keep off shells. Random values are consumed in event
 * order, so reordering events or draws can give another board.
 */
#include "game/levelgen/rules/special_placement.h"

#include <algorithm>
#include <utility>

#include "game/data/ids/ranges.h"
#include "game/levelgen/rules/classic_fill.h"
#include "game/levelgen/rules/list_sort.h"

namespace ZtGame {
namespace {

constexpr int kOctopusColours = 9;

template <class Predicate>
std::vector<int> TilesWhere(const PTilePart& part, Predicate predicate) {
  std::vector<int> tiles = Consecutive(0, part.tiles_size());
  std::erase_if(tiles, [&](int tile) { return !predicate(tile); });
  return tiles;
}

bool IsFree(const PTilePart& part, int tile) { return part.tiles(tile).uptile().empty(); }

bool HasFoam(const Deal& deal, int tile) { return std::ranges::count(deal.foam, tile) > 0; }

bool HasSeaweed(const Deal& deal, int tile) { return std::ranges::count(deal.seaweed, tile, &DealtSeaweed::tile) > 0; }

size_t CountFromPercent(size_t candidates, int percent) {
  // Rounds down: 10 percent of 45 candidates gives 4.
  return static_cast<size_t>(static_cast<float>(candidates) / 100 * static_cast<float>(std::clamp(percent, 0, 100)));
}

// The leading positive entries.
std::span<const int> UpToFirstBlank(const std::vector<int>& list) {
  // {3, 2, 0, 4} gives {3, 2}. The span views the caller's list, which must outlive it.
  return {list.begin(), std::ranges::find_if(list, [](int entry) { return entry <= 0; })};
}

// Draws `count` tiles, each followed by its mirror image where that is a candidate too.
std::vector<int> DrawMirrored(const PTilePart& part, std::vector<int> candidates, size_t count, SeededRandom& random) {
  std::vector<int> selection;
  while (selection.size() < count && !candidates.empty()) {
    const PTileInfo& drawn = part.tiles(selection.emplace_back(random.Take(candidates)));
    const auto mirror = std::ranges::find_if(candidates, [&](int number) {
      const PTileInfo& tile = part.tiles(number);
      return tile.order() == drawn.order() && tile.pos().y() == drawn.pos().y() && tile.pos().x() == -drawn.pos().x();
    });
    // The limit is tested again before the mirror joins, so a count of 3 can give a pair and a
    // single tile. A mirror costs no random value, and it leaves the candidates so that it cannot
    // be drawn later.
    if (selection.size() == count || mirror == candidates.end()) continue;
    selection.push_back(*mirror);
    candidates.erase(mirror);
  }
  return selection;
}

void HandleFoamFunction(const PTilePart& part, const TileGameEvent& event, SeededRandom& random, Deal& deal) {
  const std::vector<int> candidates = TilesWhere(part, [&](int tile) { return !IsFree(part, tile); });
  for (const int tile : DrawMirrored(part, candidates, CountFromPercent(candidates.size(), event.Percent), random)) {
    // A tile foamed by an earlier event is dropped, not redrawn, so an event can add less foam
    // than its count.
    if (!HasFoam(deal, tile)) deal.foam.push_back(tile);
  }
}

void HandleSeaweedFunction(const PTilePart& part, const TileGameEvent& event, SeededRandom& random, Deal& deal) {
  std::vector<int> candidates = TilesWhere(part, [&](int tile) { return !HasFoam(deal, tile); });
  const size_t count = CountFromPercent(candidates.size(), event.Percent);
  const size_t earlier = deal.seaweed.size();
  for (size_t round = 0; round < count; ++round) {
    if (const int tile = random.Take(candidates); !HasSeaweed(deal, tile)) deal.seaweed.push_back({tile});
    // The list includes the seaweed of earlier events: with 3 present and a count of 5, two new
    // tiles end the loop.
    if (deal.seaweed.size() >= count) break;
  }
  // Anything but two weights means even odds. Weights {3, 7} open a seaweed when a draw from 0 to
  // 9 is below 3.
  const std::vector<int> weights = event.OpenClosePercent.size() == 2 ? event.OpenClosePercent : std::vector{5, 5};
  for (size_t i = earlier; i < deal.seaweed.size(); ++i) {
    deal.seaweed[i].open = random.Next(0, weights[0] + weights[1]) < weights[0];
  }
}

void AddOctopusKinds(const TileGameEvent& event, SeededRandom& chance, SpecialOrders& orders) {
  // Each event has its own pool, so its groups do not share a colour; groups left when the pool
  // runs out are only counted.
  std::vector<int> colours = Consecutive(1, kOctopusColours);
  for (const int triples : UpToFirstBlank(event.GroupList)) {
    if (colours.empty()) {
      ++orders.droppedOctopusGroups;
    } else {
      orders.kinds.push_back({event.SpecialId + chance.Take(colours), triples});
    }
  }
}

void AddShells(const TileGameEvent& event, SpecialOrders& orders) {
  for (const int count : UpToFirstBlank(event.CountList)) orders.shellCount.push_back({event.SpecialId, count});
  // The whole list is sorted again after each event, largest count first, so shells of several
  // events end up mixed by size.
  ListSort(orders.shellCount, [](const TileTypeInfo& shell) { return -shell.groupCount; });
}

}  // namespace

SpecialOrders HandleAllSpecailTileInfo(const PTilePart& part, std::span<const TileGameEvent> events,
                                       SeededRandom& random, SeededRandom& chance, Deal& deal) {
  SpecialOrders orders;
  for (const TileGameEvent& event : events) {
    if (EnumTileType::Foam.IsIn(event.SpecialId)) {
      HandleFoamFunction(part, event, random, deal);
    } else if (EnumTileType::Seaweed.IsIn(event.SpecialId)) {
      HandleSeaweedFunction(part, event, random, deal);
    } else if (EnumTileType::Octopus.IsIn(event.SpecialId)) {
      AddOctopusKinds(event, chance, orders);
    } else if (EnumTileType::ThreeInOne.IsIn(event.SpecialId) && event.GroupCount > 0) {
      orders.kinds.push_back({event.SpecialId, event.GroupCount});
    } else if (EnumTileType::Shell.IsIn(event.SpecialId)) {
      AddShells(event, orders);
    } else if (EnumTileType::Squid.IsIn(event.SpecialId)) {
      // Assigned, not added: the last squid event sets both count and id.
      orders.squidCount = event.Count;
      deal.squidId = event.SpecialId;
    }
  }
  return orders;
}

std::vector<int> ShellCandidates(const PTilePart& part, const Deal& deal) {
  return TilesWhere(part, [&](int tile) {
    // With the lowest layer tile at -300, a shell needs a y above -250. This keeps it off the
    // lowest row, as its mouth is one tile below it.
    return !IsFree(part, tile) && !HasSeaweed(deal, tile) &&
           part.tiles(tile).pos().y() > part.layer_miny() + kTileSpan / 2;
  });
}

void HandleCreateShellTile(const PTilePart& part, std::span<const TileTypeInfo> shellCount, SeededRandom& random,
                           Deal& deal) {
  const std::vector<int> places = DrawMirrored(part, ShellCandidates(part, deal), shellCount.size(), random);
  // Also keeps the modulo at the end from dividing by zero.
  if (places.empty()) return;
  for (size_t i = 0; i < places.size(); ++i) {
    // The tile's dealt face goes into the shell's contents, which is why the shell's count starts
    // at 1.
    deal.shellTypeList.push_back(std::exchange(deal.faces[places[i]], shellCount[i].typeId));
    deal.shells.push_back({places[i], 1});
    // The shell replaces the tile, overlay and all.
    std::erase(deal.foam, places[i]);
  }
  // Shells that found no place hand their counts to the placed ones: counts 5, 4 and 2 on two
  // places give 1 + 5 + 2 = 8 and 1 + 4 = 5. The indexing expects `deal.shells` to be empty on
  // entry.
  for (size_t i = 0; i < shellCount.size(); ++i) deal.shells[i % places.size()].count += shellCount[i].groupCount;
}

// Places fewer squids when the seats run out; squids already in the deal count towards `count`.
void HandleCreateSquidTile(const PTilePart& part, int count, SeededRandom& random, Deal& deal) {
  std::vector<int> seats =
      TilesWhere(part, [&](int tile) { return IsFree(part, tile) && !EnumTileType::Shell.IsIn(deal.faces[tile]); });
  while (std::ssize(deal.squids) < count && !seats.empty()) deal.squids.push_back(random.Take(seats));
}

// Brings free tiles of one octopus face up to three by swapping faces, so the number of tiles of
// each face is unchanged, while foam and seaweed stay on their tiles.
void HandleAllSpecailTileGuideFill(const PTilePart& part, Deal& deal) {
  const auto first = std::ranges::find_if(deal.faces, [](int face) { return EnumTileType::Octopus.IsIn(face); });
  if (first == deal.faces.end()) return;
  const int octopus = *first;
  const auto tilesThat = [&](bool areFree, bool areOctopus) {
    return TilesWhere(
        part, [&](int tile) { return IsFree(part, tile) == areFree && (deal.faces[tile] == octopus) == areOctopus; });
  };
  // With one free octopus `need` is 2; with three or more it is zero or less and the swap loop
  // does nothing.
  const auto need = kTilesPerTriple - std::ssize(tilesThat(true, true));
  const std::vector<int> covered = tilesThat(false, true);
  const std::vector<int> others = tilesThat(true, false);
  // All or nothing: both lists are checked before the first swap, so the deal is not left half
  // changed.
  if (std::ssize(covered) < need || std::ssize(others) < need) return;
  for (int i = 0; i < need; ++i) std::swap(deal.faces[others[i]], deal.faces[covered[i]]);
}

}  // namespace ZtGame
