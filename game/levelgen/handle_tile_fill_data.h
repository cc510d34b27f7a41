#pragma once

#include <string>
#include <vector>

#include "game/levelgen/fill_request.h"
#include "game/levelgen/rules/challenge_fill.h"

namespace ZtGame {

// The challenge fill: takes seed and difficulty from the level's row and deals faces by layers, and special tiles.
class HandleTileFillData {
 public:
  struct DebugSeedInfo {
    std::string Info;
    bool IsFromServer = false;
  };

  Deal TileFillFunction(const PTilePart& part, const FillRequest& request);

  // Set by the developer panels: a difficulty other than 0 and a seed above 0 replace the level's.
  float setDiff = 0;
  int int_randomSeed = 0;
  std::vector<int> setDiffEvent;

  // What the last fill chose.
  int currentFillTypeCount = 0;
  int currRandomSeed = 0;
  // The difficulty aimed for, the greatest that the layout allows, and the one reached.
  float float_partDiff = 0;
  float maxDiff = 0;
  float calculateDiff = 0;
  std::vector<FillTypeInfo> selectFillTypeList;
  DebugSeedInfo debugSeedInfo;

 private:
  void SetPartDifficultyLocal(const FillRequest& request, const GameLevelConfigBase& level);
  void ChooseMapSeed(int levelId, const GameLevelConfigBase& level);
  ChallengeRecipe Recipe(const FillRequest& request, const GameLevelConfigBase& level) const;
};

}  // namespace ZtGame
