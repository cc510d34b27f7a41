#pragma once

#include <span>
#include <vector>

#include "game/levelgen/rules/deal.h"
#include "game/levelgen/rules/layout.h"
#include "game/levelgen/rules/seeded_random.h"

namespace ZtGame {

// How many face kinds an explore board loses once its level has been played `difficulty` times.
inline constexpr int kExploreReduction = 2;
// The triple fill draws its seed from below this bound.
inline constexpr int kTripleSeeds = 1000;
// Up to this level a triple fill id is dealt by the classic fill.
inline constexpr int kLastLevelWithoutTripleFill = 300;

// Drops `reduction` random faces, lays two triples on the two upper depths and deals the faces in turn over the rest.
Deal DealExplore(const PTilePart& part, std::vector<int> faces, int reduction, SeededRandom& chance);

// The kinds, numbered from 0, of a list of tile counts; each grade splits one triple off into a kind of its own.
std::vector<TileTypeInfo> SplitKindsByGrade(std::span<const int> tileCounts, int grade);

// Lets every tile, deepest first, draw from the kinds that have tiles left. Tiles beyond the pool keep `kNoFace`.
Deal DealTriple(const PTilePart& part, std::vector<TileTypeInfo> pool, int seed);

}  // namespace ZtGame
