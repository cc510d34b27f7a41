/*
 * Provides the steps of a random fill: an empty deal, an even sharing of triples among kinds, and
 * the laying of each kind on drawn positions. `DealClassic` chains the first and last for kinds
 * that the caller has prepared. The board follows from the seed and the order of the kinds, so
 * reordering them changes it.
 */
#include "game/levelgen/rules/classic_fill.h"

#include <algorithm>
#include <numeric>

namespace ZtGame {

Deal BlankDeal(const PTilePart& part, int seed, int kinds) {
  return {.faces = std::vector<int>(part.tiles_size(), kNoFace), .seed = seed, .kinds = kinds};
}

std::vector<int> Consecutive(int first, int count) {
  std::vector<int> numbers(std::max(count, 0));
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

SeededRandom KindOrderRandom() {
  constexpr int kKindOrderSeed = 100;
  return SeededRandom(kKindOrderSeed);
}

// 20 triples over 6 kinds give 4, 4, 3, 3, 3, 3. `kinds` must not be zero.
int TripleQuota(int triples, int kinds, int position) { return triples / kinds + (position < triples % kinds ? 1 : 0); }

std::vector<TileTypeInfo> ShareTriples(std::span<const int> faces, int tiles) {
  SeededRandom order = KindOrderRandom();
  std::vector<TileTypeInfo> kinds;
  // Shuffling comes before the quotas, so the spare triples go to the kinds that end up in front.
  for (const int face : faces) kinds.insert(kinds.begin() + order.NextIndex(kinds.size()), {.typeId = face});
  const int count = static_cast<int>(kinds.size());
  for (int i = 0; i < count; ++i) kinds[i].groupCount = TripleQuota(tiles / kTilesPerTriple, count, i);
  return kinds;
}

void PlaceAtRandom(std::span<const TileTypeInfo> kinds, int extraCount, SeededRandom& random, Deal& deal) {
  std::vector<int> pool = Consecutive(0, static_cast<int>(deal.faces.size()));
  for (const TileTypeInfo& kind : kinds) {
    for (int i = 0; i < kind.groupCount * kTilesPerTriple; ++i) {
      if (pool.empty() && extraCount == 0) return;
      // With 10 free tiles and 2 extra positions, a draw of 0 to 9 picks a tile, while 10 or 11
      // hides the face in a shell.
      const size_t index = random.NextIndex(pool.size() + extraCount);
      if (index < pool.size()) {
        deal.faces[pool[index]] = kind.typeId;
        pool.erase(pool.begin() + index);
      } else {
        --extraCount;
        deal.shellTypeList.push_back(kind.typeId);
      }
    }
  }
}

Deal DealClassic(const PTilePart& part, std::span<const TileTypeInfo> kinds, int seed) {
  Deal deal = BlankDeal(part, seed, static_cast<int>(kinds.size()));
  SeededRandom random(seed);
  PlaceAtRandom(kinds, 0, random, deal);
  return deal;
}

}  // namespace ZtGame
