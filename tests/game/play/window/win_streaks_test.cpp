/*
 * Checks how one win changes the flawless streak, the unbeaten streak and the win value, with each
 * case starting from the same values.
 */
#include "game/play/window/win_streaks.h"

#include <gtest/gtest.h>

namespace ZtGame {
namespace {

TEST(WinStreaks, FollowTheWayALevelWasWon) {
  const GameCommonConfig config{.LowHighUnlockLevel = 8, .WinStreakDiffValue = {1, 2, 5}, .DiffValueStartLevel = 5};
  const WinStreaks before{.flawless = 4, .unbeaten = 3, .winLoseValue = 10};
  // Up to level 10 the table gives the gain by earlier unbeaten wins: 3 wins run past {1, 2, 5},
  // so the last entry makes 10 + 5 = 15. On level 11 the gain is 3 * 3, which makes 19, and the
  // second prop takes 1 off.
  const struct {
    const char* why;
    FrontierWin win;
    WinStreaks after;
  } cases[] = {
      {"too early for either", {.level = 4}, before},
      {"the table's last entry repeats", {.level = 5}, {4, 4, 15}},
      {"the table's first entry follows a revive", {.level = 10, .fails = 1}, {5, 1, 11}},
      {"the square of the earlier wins", {.level = 11}, {5, 4, 19}},
      {"one prop is free", {.level = 11, .propsUsed = 1}, {1, 4, 19}},
      {"two are not", {.level = 11, .propsUsed = 2}, {1, 4, 18}},
      {"a revive", {.level = 11, .fails = 1}, {5, 1, 10}},
      {"a retry leaves the value", {.level = 11, .plays = 2, .propsUsed = 3}, {1, 1, 10}},
  };
  for (const auto& [why, win, after] : cases) EXPECT_EQ(before.After(win, config), after) << why;
  EXPECT_EQ(before.After({.level = 5}, {}), (WinStreaks{5, 4, 10})) << "no table";
}

}  // namespace
}  // namespace ZtGame
