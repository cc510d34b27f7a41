#pragma once

#include <span>
#include <vector>

#include "game/data/config/level_config.h"
#include "game/levelgen/rules/deal.h"
#include "game/levelgen/rules/layout.h"
#include "game/levelgen/rules/seeded_random.h"

namespace ZtGame {

// What a level's events ask of the fill.
struct SpecialOrders {
  // The octopus and three-in-one kinds.
  std::vector<TileTypeInfo> kinds;
  // The shells, those that hide the most tiles first.
  std::vector<TileTypeInfo> shellCount;
  int squidCount = 0;
  // Octopus groups for which no colour was left.
  int droppedOctopusGroups = 0;
};

// Lays the events' foam and seaweed and gathers their other orders. Only octopus colours are drawn from `chance`.
SpecialOrders HandleAllSpecailTileInfo(const PTilePart& part, std::span<const TileGameEvent> events,
                                       SeededRandom& random, SeededRandom& chance, Deal& deal);

// The tiles that may become shells: covered, free of seaweed, and with room for a tile below them.
std::vector<int> ShellCandidates(const PTilePart& part, const Deal& deal);

// Turns tiles that have their faces into shells. With too few places, the shells that exist hide the other tiles too.
void HandleCreateShellTile(const PTilePart& part, std::span<const TileTypeInfo> shellCount, SeededRandom& random,
                           Deal& deal);

// Seats up to `count` squids on free tiles.
void HandleCreateSquidTile(const PTilePart& part, int count, SeededRandom& random, Deal& deal);

// Exchanges faces so that three octopus tiles of one colour lie free, for the level that introduces them.
void HandleAllSpecailTileGuideFill(const PTilePart& part, Deal& deal);

}  // namespace ZtGame
