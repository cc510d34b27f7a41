/*
 * Deals faces onto a part's tiles in two ways: in whole triples from a shuffled list, or tile by
 * tile from a pool of kinds. Both begin with a blank deal and the same deepest-first list, so
 * equal draws land on equal tiles. The splitting of kinds yields a list in the form that the
 * tile-by-tile deal takes as its pool.
 */
#include "game/levelgen/rules/unseeded_fills.h"

#include <algorithm>
#include <tuple>

#include "game/levelgen/rules/classic_fill.h"
#include "game/levelgen/rules/list_sort.h"

namespace ZtGame {
namespace {

constexpr int kOpeningTriples = 2;
constexpr int kOpeningDepths = 2;

std::vector<int> TilesDeepestFirst(const PTilePart& part) {
  std::vector<int> tiles = Consecutive(0, part.tiles_size());
  ListSort(tiles, [&](int number) {
    const PTileInfo& tile = part.tiles(number);
    // Position breaks ties within a depth, so the order does not hang on how the tiles are stored.
    return std::tuple(-tile.order(), tile.pos().y(), tile.pos().x());
  });
  return tiles;
}

void LayTriple(int face, std::vector<int>& pool, SeededRandom& chance, Deal& deal) {
  for (int i = 0; i < kTilesPerTriple && !pool.empty(); ++i) deal.faces[chance.Take(pool)] = face;
}

}  // namespace

Deal DealExplore(const PTilePart& part, std::vector<int> faces, int reduction, SeededRandom& chance) {
  if (faces.empty()) return BlankDeal(part, 0, 0);
  chance.Shuffle(faces);
  // The list is not empty here, which keeps the upper bound of the clamp at 1 or more.
  faces.resize(std::clamp<int>(part.fill_tiles() - reduction, 1, static_cast<int>(faces.size())));
  Deal deal = BlankDeal(part, 0, static_cast<int>(faces.size()));

  std::vector<int> pool = TilesDeepestFirst(part);
  std::vector<int> upper = pool;
  std::erase_if(upper, [&](int tile) { return part.tiles(tile).order() >= kOpeningDepths; });
  for (int i = 0; i < kOpeningTriples && upper.size() >= kTilesPerTriple; ++i) {
    LayTriple(faces[chance.NextIndex(faces.size())], upper, chance, deal);
  }
  // Without this the loop below could overwrite the opening triples. It may run more rounds than
  // the pool needs, as `LayTriple` does nothing once the pool is empty.
  std::erase_if(pool, [&](int tile) { return deal.faces[tile] != kNoFace; });
  for (int i = 0; i < part.total_tiles() / kTilesPerTriple; ++i) LayTriple(faces[i % faces.size()], pool, chance, deal);
  return deal;
}

std::vector<TileTypeInfo> SplitKindsByGrade(std::span<const int> tileCounts, int grade) {
  std::vector<TileTypeInfo> kinds;
  const auto addKind = [&](int tiles) {
    kinds.push_back({static_cast<int>(kinds.size()), tiles / kTilesPerTriple, tiles});
  };
  for (const int tiles : tileCounts) addKind(tiles);
  for (int i = 0; i < grade; ++i) {
    // From {9, 6} with grade 2, kind 1 gives first, leaving 9, 3, 3; then kind 0 gives, leaving 6,
    // 3, 3, 3. The donor is sought anew each time, since `addKind` may move the vector's storage.
    const auto donor =
        std::find_if(kinds.rbegin(), kinds.rend(), [](const auto& kind) { return kind.tileCount > kTilesPerTriple; });
    if (donor == kinds.rend()) break;
    donor->tileCount -= kTilesPerTriple;
    --donor->groupCount;
    addKind(kTilesPerTriple);
  }
  return kinds;
}

Deal DealTriple(const PTilePart& part, std::vector<TileTypeInfo> pool, int seed) {
  Deal deal = BlankDeal(part, seed, static_cast<int>(pool.size()));
  SeededRandom random(seed);
  for (const int tile : TilesDeepestFirst(part)) {
    if (pool.empty()) break;
    // Every kind left is equally likely, however many tiles it still has.
    const auto kind = pool.begin() + random.NextIndex(pool.size());
    deal.faces[tile] = kind->typeId + 1;
    if (--kind->tileCount <= 0) pool.erase(kind);
  }
  return deal;
}

}  // namespace ZtGame
