#pragma once

#include <span>
#include <vector>

#include "game/levelgen/rules/deal.h"
#include "game/levelgen/rules/layout.h"
#include "game/levelgen/rules/seeded_random.h"

namespace ZtGame {

// A deal of `part` in which no tile has a face yet.
Deal BlankDeal(const PTilePart& part, int seed, int kinds);

// The numbers from `first` on, `count` of them.
std::vector<int> Consecutive(int first, int count);

// The generator that orders the face kinds: the same for every level.
SeededRandom KindOrderRandom();

// The triples of the kind at `position` when `triples` are shared out evenly, the first kinds taking the rest.
int TripleQuota(int triples, int kinds, int position);

// One kind for each face, in an order that depends only on their number, with the triples of `tiles` shared out.
std::vector<TileTypeInfo> ShareTriples(std::span<const int> faces, int tiles);

// Lays the kinds on random tiles; `extraCount` positions beyond the board stand for tiles hidden in shells.
void PlaceAtRandom(std::span<const TileTypeInfo> kinds, int extraCount, SeededRandom& random, Deal& deal);

// The classic board of a seed, before any constant fill.
Deal DealClassic(const PTilePart& part, std::span<const TileTypeInfo> kinds, int seed);

}  // namespace ZtGame
