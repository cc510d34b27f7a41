/*
 * Finds triples that can be completed on a partly known board, and chooses the next tap.
 * ReachableTriples turns each known tile into a Dig holding the obstacles tied to it, and
 * CheapestDig joins digs of one kind until the triple is full. BestTap is a separate scoring pass
 * that takes a tile set as its goal. Neither changes the field.
 */
#include "tools/levels/solver/tactics.h"

#include <algorithm>

namespace ZtGame {
namespace {

struct Dig {
  int place = 0;
  int kind = 0;
  TileSet tiles;
};

// Adds `need` of the kind's tiles, each time the one that brings the fewest others with it.
std::optional<TileSet> CheapestDig(const std::vector<Dig>& digs, int kind, int need, int room) {
  TileSet chosen;
  TileSet tiles;
  for (; need > 0; --need) {
    const Dig* best = nullptr;
    // One more than fits, because the test below is strict: with room 4 the limit starts at 5, and
    // a set of 4 still passes.
    int bestSize = room + 1;
    for (const Dig& dig : digs) {
      if (dig.kind != kind || chosen.Has(dig.place)) continue;
      // Measures the union, so tiles shared with earlier picks cost nothing: {1,2} and {2,3} take
      // 3 slots, not 4.
      if (const int size = (tiles | dig.tiles).Size(); size < bestSize) {
        best = &dig;
        bestSize = size;
      }
    }
    if (best == nullptr) return std::nullopt;
    chosen.Add(best->place);
    tiles = tiles | best->tiles;
  }
  return tiles;
}

}  // namespace

std::vector<TileSet> ReachableTriples(const Playfield& field, const TileSet& known, int room) {
  const BoardShape& shape = field.Shape();
  const TileSet obstacles = field.OnBoard() - shape.fishItems;
  std::vector<Dig> digs;
  digs.reserve(known.Size());
  std::array<int, Playfield::kMaxKinds> inReach{};
  for (const int place : known) {
    const TileSet tiles = shape.places[place].dig & obstacles;
    if (tiles.Size() > room) continue;
    digs.push_back({place, field.KindAt(place), tiles});
    ++inReach[field.KindAt(place)];
  }
  std::vector<TileSet> triples;
  for (int kind = 0; kind < std::ssize(shape.faceOfKind); ++kind) {
    const int need = kTilesPerTriple - field.InBar(kind);
    // Tiles of the kind already in the bar lower the need, and too few digs rule the kind out
    // before the search.
    if (inReach[kind] < need) continue;
    if (const std::optional<TileSet> tiles = CheapestDig(digs, kind, need, room)) triples.push_back(*tiles);
  }
  return triples;
}

std::optional<int> BestTap(const Playfield& field, const TileSet& wanted, SeededRandom& random) {
  constexpr int kMatchWorth = 8;
  constexpr int kTwinWorth = 4;
  constexpr int kUncoverWorth = 2;
  constexpr int kWhim = 3;
  const TileSet tappable = field.Tappable();
  std::array<int, Playfield::kMaxKinds> freeOfKind{};
  for (const int place : tappable) ++freeOfKind[field.KindAt(place)];

  std::optional<int> best;
  int bestWorth = -1;
  for (const int place : (tappable & wanted).Empty() ? tappable : tappable& wanted) {
    const int kind = field.KindAt(place);
    const bool uncovers = !(field.Shape().places[place].down & field.OnBoard()).Empty();
    // One twin in the bar, two free tiles of the kind and an uncovered tile give 8 + 8 + 2 = 18
    // before the random part.
    const int worth = kMatchWorth * field.InBar(kind) + kTwinWorth * std::min(freeOfKind[kind], kTilesPerTriple) +
                      (uncovers ? kUncoverWorth : 0) + random.Next(0, kWhim);
    if (worth <= bestWorth) continue;
    best = place;
    bestWorth = worth;
  }
  return best;
}

}  // namespace ZtGame
