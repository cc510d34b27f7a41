#pragma once

#include "game/data/config/fill_config.h"
#include "game/levelgen/fill_request.h"
#include "game/levelgen/rules/deal.h"
#include "game/levelgen/rules/layout.h"

namespace ZtGame {

// The classic fill: chooses a curve row that suits the player's record and deals its board.
class HandleTileFillDataNew {
 public:
  Deal TileFillFunction(const PTilePart& part, const FillRequest& request);

  // Set by the developer panels; a value above 0 replaces the seed or the number of kinds.
  int int_randomSeed = 0;
  int int_currentFillTypeCount = 0;

  // What the last fill chose.
  int currentFillTypeCount = 0;
  int currRandomSeed = 0;
  // The win rate of the level's own line or cached seed, the one aimed for, and that of the board dealt.
  float float_partDiff = 0;
  float setDiff = 0;
  float realDiffValue = 0;
  // The win/lose value behind `setDiff`.
  int diffLevelStr = 0;
  bool bool_IsFromServer = false;

 private:
  void SetLevelRandomSeed(const FillRequest& request);
  void FitToRecord(int fillId);
  void EaseForReplay(int fillId, int levelId, int plays);
  void AimAt(int fillId, int winLoseValue, float winRate);
  void Take(const CurveLineInfoConfig& row);
  Deal HandleLevelFillType(const PTilePart& part, const FillRequest& request) const;
};

}  // namespace ZtGame
