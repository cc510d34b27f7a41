#pragma once

#include <deque>
#include <optional>

#include "tools/levels/solver/playfield.h"
#include "tools/levels/solver/position.h"

namespace ZtGame {

// Wins a level without props, seeing every face on the board. Ask it before each tap: it keeps its plan while that
// still works and makes another when chance, or anything else, has changed the board. It always answers alike.
class Solver {
 public:
  // The number of the tile to tap. When no win is found, its best guess; none when nothing can be tapped.
  std::optional<int> NextTap(const Position& position);

  // The same by place, for a level that is played on a play field.
  std::optional<int> NextTap(const Playfield& field);

 private:
  bool PlanHolds(Playfield field) const;

  // Tile numbers.
  std::deque<int> plan_;
};

// Whether the solver wins from `position`, with `chanceSeed` deciding what shells, squids and octopus tiles do.
bool SolverWins(const Position& position, int chanceSeed = 0);

}  // namespace ZtGame
