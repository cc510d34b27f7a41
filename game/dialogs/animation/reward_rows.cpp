/*
 * Splits a number of rewards into centred rows from the top down.
 */
#include "game/dialogs/animation/reward_rows.h"

#include <algorithm>

namespace ZtGame {

std::vector<RewardPlace> PlanRewardRows(int count) {
  std::vector<RewardPlace> places;
  for (int row = 0, left = count; left > 0; ++row) {
    // Seven become 3 and 4, because a remaining four share one row, with offsets from -1.5 to 1.5.
    const int width = count == 4 ? 2 : left == 4 ? 4 : std::min(left, 3);
    for (int column = 1; column <= width; ++column) {
      places.push_back({row, column, static_cast<float>(2 * column - width - 1) / 2});
    }
    left -= width;
  }
  return places;
}

}  // namespace ZtGame
