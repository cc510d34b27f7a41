#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/levelgen/rules/deal.h"
#include "game/levelgen/rules/layout.h"
#include "game/levelgen/rules/seeded_random.h"

namespace ZtGame {

// How one kind is spread over the layers. A triple's difficulty is the distance between its first and last layer.
struct FillTypeInfo {
  // Position of the kind in the kind list.
  int index = 0;
  // The first and last layer that the kind may use.
  int top = 0;
  int bottom = 0;
  float diff = 0;
  int groupCount = 0;
  std::vector<float> diffList;
  // How uneven the distances in `diffList` are.
  float ratioDiff = 0;
  // The kind's tiles on each layer.
  std::vector<int> layerCounts;
};

// The tile numbers of each depth, the free tiles first.
using Layers = std::vector<std::vector<int>>;

struct LayerGoal {
  // The mean difficulty of a triple to aim for, and the greatest that the layout allows.
  float difficulty = 0;
  float maxDiff = 0;
  // Tile records of the stage.
  int tiles = 0;
};

struct LayerPlan {
  std::vector<FillTypeInfo> selectFillTypeList;
  // The difficulty reached.
  float calculateDiff = 0;
};

// The stage's depths up to the first that has no tile.
Layers SortLayerTile(const PTilePart& part);

// The positions of each layer: its tiles, and one for each shell that hides a tile so deep.
std::vector<int> CalculateOrderCount(const Layers& layers, std::span<const TileTypeInfo> shells);

// Decides how many tiles of each kind go to each layer; none when some kind finds no room.
std::optional<LayerPlan> PlanLayers(std::span<const TileTypeInfo> kinds, const std::vector<int>& capacities,
                                    const LayerGoal& goal, SeededRandom& random);

// Puts the planned faces on random tiles of their layers, or into shells. `dispersedPercent` is the chance that a tile
// keeps away from those of its kind on its layer.
void PlaceOnLayers(const PTilePart& part, std::span<const TileTypeInfo> kinds, const LayerPlan& plan,
                   std::vector<int> capacities, int dispersedPercent, SeededRandom& random, Deal& deal);

}  // namespace ZtGame
