#pragma once

#include <string>

#include "game/data/ids/enums.h"

namespace ZtGame {

// The level whose board is to be dealt.
struct FillRequest {
  TileGameType gameType = TileGameType::Normal;
  // A map level's number, or a challenge level's id.
  std::string levelId;
  int fillId = 1;
  // The map row's `IsConstFill`.
  int constFill = 0;
  // The challenge row's `DispersedPercent`.
  int dispersedPercent = 0;
  // Whether the first new element of the level is the octopus, three of which then lie free.
  bool introducesOctopus = false;

  bool IsMapLevel() const { return gameType == TileGameType::Normal; }
  // 0 when the id is no number.
  int IntLevelId() const;
};

}  // namespace ZtGame
