#pragma once

namespace ZtGame {

// The stars that a map level can earn.
struct GameStarInfo {
  // Only the player's current level earns stars.
  bool IsHaveStar = false;
  int StarCount = 0;
  bool IsDoubleStar = false;
  int DoubleStarCount = 0;
  // The player's total just before and just after this level's stars were added.
  int PreviousOwnStar = 0;
  int AfterUpdateOwnStar = 0;

  int FinalStarCount() const { return IsDoubleStar ? DoubleStarCount : StarCount; }
};

struct GameAdInfo {
  int AdTypeTest = 0;
};

}  // namespace ZtGame
