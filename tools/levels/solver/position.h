#pragma once

#include <vector>

#include "game/levelgen/rules/deal.h"
#include "game/levelgen/rules/layout.h"

namespace ZtGame {

// A tile on the board. Its face tells shells, fish items, octopus and three-in-one tiles.
struct PositionTile {
  int number = 0;
  int face = 0;
  // The numbers of the tiles that lie on it.
  std::vector<int> upTiles;
  // The layout position.
  int x = 0;
  int y = 0;
  // Of a shell: the tiles still inside.
  int shellCount = 0;
  bool foam = false;
  bool squid = false;
};

// A level at any moment between two taps.
struct Position {
  std::vector<PositionTile> tiles;
  // The bar's faces without those that are clearing.
  std::vector<int> bar;
  // Open extra slots; any number of them makes the bar hold eight.
  int extraSlots = 0;
  // The seaweed still on the board, in the order of its placement.
  std::vector<DealtSeaweed> seaweed;
  std::vector<int> shellTypeList;
};

// The position before the first tap.
Position StartPosition(const PTilePart& part, const Deal& deal);

}  // namespace ZtGame
