#pragma once

#include "game/levelgen/rules/seeded_random.h"
#include "tools/levels/solver/position.h"

namespace ZtGame {

// The share of `games` won, without props, by a player who sees what a person sees and goes for the nearest triple.
float SimpleWinRate(const Position& position, int games, SeededRandom& random);

}  // namespace ZtGame
