#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/data/config/level_config.h"
#include "game/levelgen/rules/deal.h"
#include "game/levelgen/rules/layered_placement.h"
#include "game/levelgen/rules/layout.h"
#include "game/levelgen/rules/seeded_random.h"

namespace ZtGame {

// What decides a board of the challenge fill, besides its layout.
struct ChallengeRecipe {
  int seed = 0;
  // The mean distance in depth within a triple to aim for, and the greatest that the layout allows.
  float difficulty = 0;
  float maxDiff = 0;
  // Face kinds, the special ones included, and the faces of the ordinary ones.
  int kinds = 0;
  std::vector<int> faces;
  std::vector<TileGameEvent> events;
  int dispersedPercent = 0;
  bool introducesOctopus = false;
  // Set for a level with a new-fill row: the faces 1 to `kinds` are then laid at random, with this seed.
  struct CurveRow {
    int seed = 0;
    int kinds = 0;
  };
  std::optional<CurveRow> curveRow;
};

struct ChallengeBoard {
  Deal deal;
  std::vector<TileTypeInfo> kinds;
  // Empty unless the faces were placed by layers.
  LayerPlan plan;
  int droppedOctopusGroups = 0;
};

// The rows of these event ids, in their order; ids without a row are left out.
std::vector<TileGameEvent> FindEvents(std::span<const TileGameEvent> table, std::span<const int> ids);

// The number of face kinds of a stage: fewer for its size the deeper it is.
int SetFillCountFromMapLayout(const PTilePart& part);

// The greatest difficulty that `kinds` kinds can reach on the stage.
float MaxDiffOf(const PTilePart& part, int kinds);

// Deals faces and special tiles. Nothing but the octopus colours depends on `chance`.
ChallengeBoard DealChallenge(const PTilePart& part, const ChallengeRecipe& recipe, SeededRandom& chance);

}  // namespace ZtGame
