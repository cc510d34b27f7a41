#pragma once

#include "game/data/config/common_config.h"

namespace ZtGame {

// How the player's current level was won.
struct FrontierWin {
  int level = 0;
  // Starts of the level, this one included.
  int plays = 1;
  int propsUsed = 0;
  // Fails in this run, each of which a revive made good.
  int fails = 0;
};

// The streaks from which level generation reads how well the player is doing.
struct WinStreaks {
  // First-try wins without props in a row.
  int flawless = 0;
  // First-try wins without a revive in a row.
  int unbeaten = 0;
  // Rises with the unbeaten streak; the higher it is, the harder the next boards.
  int winLoseValue = 0;

  static WinStreaks Load();
  void Store() const;
  WinStreaks After(const FrontierWin& win, const GameCommonConfig& config) const;

  bool operator==(const WinStreaks&) const = default;
};

}  // namespace ZtGame
