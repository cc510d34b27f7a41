#pragma once

#include <optional>
#include <vector>

#include "game/levelgen/rules/seeded_random.h"
#include "tools/levels/solver/playfield.h"

namespace ZtGame {

// For each kind, the fewest tiles found whose taps complete a triple of it out of the `known` tiles, when they fit
// into `room` slots.
std::vector<TileSet> ReachableTriples(const Playfield& field, const TileSet& known, int room);

// The tappable tile that does the bar most good, out of `wanted` when one of those can be tapped; `random` breaks ties.
std::optional<int> BestTap(const Playfield& field, const TileSet& wanted, SeededRandom& random);

}  // namespace ZtGame
