#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/ids/ranges.h"

namespace ZtGame {

struct GameLevelConfigBase;

// How far the player has come towards the next level with special tiles.
struct NewUIData {
  // Level ids.
  int Previous = 0;
  int Next = 0;
  std::string NewImgName;
  Range NewTileData;
  // A key of the string table.
  std::string ShowLocalString;
  float ShowProgress = 0;
  std::string ShowProgressLocalString;
  bool IsValid = false;

  bool IsEmpty() const { return !(IsValid && Next > 0 && Previous < Next); }
};

// Tells which kinds of special tile the player has yet to be shown.
namespace ShowNewDataHelper {

// The kind of a special id; the empty range when it has none.
Range JudgeSpecial(int specialId);
// The kind of each of the level's events.
std::vector<Range> KindsOf(const GameLevelConfigBase& level);
// The kinds that a map level (`isNormal`) or a challenge level introduces, one for each of its events.
std::vector<Range> IsHasNewGameTile(std::string_view levelId, bool isNormal);

// The way from map level `level` to the next kind that the player has not seen, and to the next special level.
NewUIData CheckToCreateNewData(int level);
NewUIData CheckToNextSpecialData(int level);

}  // namespace ShowNewDataHelper
}  // namespace ZtGame
