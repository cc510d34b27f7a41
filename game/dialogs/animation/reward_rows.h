#pragma once

#include <vector>

namespace ZtGame {

// Where a reward stands among centred rows.
struct RewardPlace {
  int Row = 0;     // from 0, downwards
  int Column = 0;  // from 1
  // In columns from the middle of its row.
  float Offset = 0;
};

// Rows of three. Four rewards make two pairs, and a single one left over joins the last row.
std::vector<RewardPlace> PlanRewardRows(int count);

}  // namespace ZtGame
