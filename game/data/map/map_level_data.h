#pragma once

#include <string>
#include <vector>

#include "game/data/ids/enums.h"

namespace ZtGame {

enum class MapLevelStatus { LOCK, PLAYING, FINISHED };
enum class MapLevelChestStatus { None, UnToken, Token };

// One level as the map screens show it.
struct MapLevelData {
  int ChapterId = 0;
  int LevelId = 0;
  bool IsEndLevel = false;
  EnumGameFeature GameType = EnumGameFeature::None;
  MapLevelStatus LevelStatus = MapLevelStatus::LOCK;
  MapLevelChestStatus ChestStatus = MapLevelChestStatus::None;
  bool IsUnlockNextChapter = false;
  int FishId = 0;
  std::string FishImg;
  std::string UnlockOtherFeature;
  bool IsSolid = false;  // a hard level
};

// One chapter as the map screens show it.
struct MapChapterData {
  bool IsCanTouch = false;
  std::vector<MapLevelData> LevelDatas;
};

// The next goal on the map.
struct MapLevelMileStone {
  int MilestoneType = 0;
  int FishId = 0;
  int FinishedLevelId = 0;
  int StartLevel = 0;
  int EndLevel = 0;
};

// The country groups, each of which has its own level table.
namespace StrCountry {
inline constexpr char Country_default[] = "default";
inline constexpr char Country_br[] = "br";
inline constexpr char Country_mx[] = "mx";
inline constexpr char Country_us[] = "us";
}  // namespace StrCountry

}  // namespace ZtGame
