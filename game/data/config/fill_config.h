#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <string>
#include <vector>

namespace ZtGame {

// The one object of "tt_list".
using TripleFillTable = std::map<int, std::vector<int>>;

// A layout and the difficulty line to fill it on.
struct MapInfo {
  int FillId = 0;
  int DiffLevel = 0;
};
BOOST_DESCRIBE_STRUCT(MapInfo, (), (FillId, DiffLevel))

// A row of "map_gamelevel_new" or "map_gamelevel_explore_fill", by country group.
struct NewGameLevelInfo {
  int LevelId = 0;
  MapInfo LevelDefault;
  MapInfo LevelBR;
  MapInfo LevelMX;
  MapInfo LevelUS;
};
BOOST_DESCRIBE_STRUCT(NewGameLevelInfo, (), (LevelId, LevelDefault, LevelBR, LevelMX, LevelUS))

// The grade of win rates between two inclusive percentages.
struct TileTypeRangeCfg {
  int Diff = 0;
  int From = 0;
  int To = 0;
};
BOOST_DESCRIBE_STRUCT(TileTypeRangeCfg, (), (Diff, From, To))

// How help used in recent levels is weighed: the one object of "tt_range".
struct DiffUsageConfig {
  float MaxLevelUsagePrev = 0;     // cap of the sum over past levels
  float MaxLevelUsageCurrent = 0;  // cap of the current level's sum
  float RetryWeight = 0;
  float PowerUpUndoWeight = 0;
  float PowerUpShuffleWeight = 0;
  float PowerUpMagicMatchWeight = 0;
  float ReviveWeight = 0;
  int PrevLevelsAmount = 0;  // levels looked back, at least 1
  std::vector<TileTypeRangeCfg> Ranges;
};
BOOST_DESCRIBE_STRUCT(DiffUsageConfig, (),
                      (MaxLevelUsagePrev, MaxLevelUsageCurrent, RetryWeight, PowerUpUndoWeight, PowerUpShuffleWeight,
                       PowerUpMagicMatchWeight, ReviveWeight, PrevLevelsAmount, Ranges))

// One point of a layout's difficulty line: a row of "diff_curve_line".
struct CurveLineInfoConfig {
  int FillId = 0;
  int LineNumber = 0;
  int Seed = 0;
  int FillCount = 0;
  float DiffValue = 0;
  int LevelId = 0;
};
BOOST_DESCRIBE_STRUCT(CurveLineInfoConfig, (), (FillId, LineNumber, Seed, FillCount, DiffValue, LevelId))

// A level with fixed faces: a row of "match_tbnormallevelconstfill" or of its "handle" twin.
struct NormalLevelConstFill {
  int Number = 0;
  int LevelId = 0;
  std::vector<int> TileNumber;
  std::vector<int> Config;
  std::vector<int> HandleTileList;
  std::vector<int> HandleConfig;
  int HandleType = 0;
};
BOOST_DESCRIBE_STRUCT(NormalLevelConstFill, (),
                      (Number, LevelId, TileNumber, Config, HandleTileList, HandleConfig, HandleType))

// A row of "game_difficultyevent".
struct DifficultyEvent {
  int DifficultyId = 0;
  std::vector<int> OrderCountList;
};
BOOST_DESCRIBE_STRUCT(DifficultyEvent, (), (DifficultyId, OrderCountList))

// What a level of one difficulty yields: a row of "match_tbleveloutput".
struct LevelOutput {
  std::string level_type;  // "normal", "hard" or "superhard"
  std::string item_1;
  int item_1_num = 0;
  std::string item_2;
  int item_2_num = 0;
  int total_value = 0;

  std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(LevelOutput, (), (level_type, item_1, item_1_num, item_2, item_2_num, total_value))

// An icon set in "normaltile_unlock", or one face in a set's own table.
struct TileFillConfig {
  int Id = 0;
  std::string Name;    // of a set: the name of its table
  std::string Number;  // of a face: its number
  int PartId = 0;
  std::string TileColor;
  std::string TileFunction;
  std::string TileTheme;
  int UnLockLevel = 0;
  std::string UseScene;

  std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(TileFillConfig, (),
                      (Id, Name, Number, PartId, TileColor, TileFunction, TileTheme, UnLockLevel, UseScene))

// A face of the brain-training mode: a row of "normaltile_brain".
struct TileFillBrainConfig : TileFillConfig {
  int IconSort = 0;
  int groupCount = 0;
};
BOOST_DESCRIBE_STRUCT(TileFillBrainConfig, (TileFillConfig), (IconSort, groupCount))

}  // namespace ZtGame
