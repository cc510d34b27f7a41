#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "game/data/config/reward_config.h"

namespace ZtGame {

// What map and challenge levels have in common.
struct GameLevelConfigBase {
  int AdScoreOnFailed = 0;  // added to the interstitial weight on a loss
  int AdScoreOnPass = 0;    // added to the interstitial weight on a win
  int LimitedTime = 0;
  std::vector<RewardItemCfg> Rewards;
  int GameType = 0;         // an EnumGameFeature
  int FillId = 0;           // names the layout file and the kind of fill
  int CollectEvent = 0;     // row of "game_collectevent", 0 for none
  std::vector<int> Events;  // rows of "tilegames_events"
  int DifficultyEvent = 0;
  float LowDiff = 0;
  int LowSeed = 0;
  float HighDiff = 0;
  int HighSeed = 0;
  int FreeRevive = 0;  // 1 when a revive needs no ad
  int DispersedPercent = 0;
  int ClickTipTime = 0;   // idle time before the automatic hint
  int ClickTipCount = 0;  // automatic hints while the light bulb is locked
  float MinDiffAI = 0;
  float MaxDiffAI = 0;
  int GotoMap = 0;
  int IsSolid = 0;      // above 0 for a hard level
  int IsConstFill = 0;  // not 0 when a const-fill row gives the faces
  std::vector<int> LowInfo;
  std::vector<int> HighInfo;
};
BOOST_DESCRIBE_STRUCT(GameLevelConfigBase, (),
                      (AdScoreOnFailed, AdScoreOnPass, LimitedTime, Rewards, GameType, FillId, CollectEvent, Events,
                       DifficultyEvent, LowDiff, LowSeed, HighDiff, HighSeed, FreeRevive, DispersedPercent,
                       ClickTipTime, ClickTipCount, MinDiffAI, MaxDiffAI, GotoMap, IsSolid, IsConstFill, LowInfo,
                       HighInfo))

// A map level: row i of a "map_gamelevel_<country>" table is level i + 1.
struct MapGameLevelConfig : GameLevelConfigBase {
  int LevelId = 0;
  int SaveFishLevelId = 0;  // row of "match_tbsavefishkeyconfig"
  int AdTypeTest = 0;
  int ForceOpenLightCount = 0;  // light bulbs held from which the automatic hint starts switched on
  int LevelDiffType = 0;
  int DiffLevel = 0;  // difficulty line

  int RealLevelDiffType() const { return LevelDiffType < 2 ? 1 : LevelDiffType; }
};
BOOST_DESCRIBE_STRUCT(MapGameLevelConfig, (GameLevelConfigBase),
                      (LevelId, SaveFishLevelId, AdTypeTest, ForceOpenLightCount, LevelDiffType, DiffLevel))

// A row of "challenge_gamelevel".
struct ChallengeGameLevelConfig : GameLevelConfigBase {
  std::string LevelId;  // theme_image_fragment, as in 12_1_3
};
BOOST_DESCRIBE_STRUCT(ChallengeGameLevelConfig, (GameLevelConfigBase), (LevelId))

// A step of a brain-training level's speed.
struct SpeedInfo {
  float Progress = 0;
  float Speed = 0;
};
BOOST_DESCRIBE_STRUCT(SpeedInfo, (), (Progress, Speed))

// A row of "map_gamelevel_brain".
struct BrainGameLevelConfig {
  int LevelId = 0;  // the map level after which it is offered
  std::vector<RewardItemWeight> Rewards;
  int AdScoreOnFailed = 0;
  int AdScoreOnPass = 0;
  int LimitedTime = 0;
  float MoveSpeed = 0;
  int StartRows = 0;
  int FillCount = 0;  // different faces
  int TileCount = 0;
  int CreatValue = 0;
  std::vector<SpeedInfo> speedInfoList;
};
BOOST_DESCRIBE_STRUCT(BrainGameLevelConfig, (),
                      (LevelId, Rewards, AdScoreOnFailed, AdScoreOnPass, LimitedTime, MoveSpeed, StartRows, FillCount,
                       TileCount, CreatValue, speedInfoList))

// A rank of the brain-training mode.
struct TrainBrainLevelConfig {
  int Index = 0;
  int Level = 0;
  int Exp = 0;
};
BOOST_DESCRIBE_STRUCT(TrainBrainLevelConfig, (), (Index, Level, Exp))

// A row of "map_chapters"; the last row ends at the highest level.
struct MapChapterConfig {
  int Id = 0;
  int StartLevel = 0;
  int EndLevel = 0;  // inclusive
  std::string BG;
  std::string BG_TB;
  std::string BG_LINE_LEFT;
};
BOOST_DESCRIBE_STRUCT(MapChapterConfig, (), (Id, StartLevel, EndLevel, BG, BG_TB, BG_LINE_LEFT))

// Where a save-the-fish tile is put.
struct FishKeySetInfo {
  int Layer = 0;
  int Direct = 0;
};
BOOST_DESCRIBE_STRUCT(FishKeySetInfo, (), (Layer, Direct))

// A row of "match_tbsavefishkeyconfig".
struct SaveFishKeyConfig {
  int LevelId = 0;
  int FillId = 0;  // replaces the fill id of the level's row
  std::vector<FishKeySetInfo> FishPositionList;
  int FishType = 0;  // goods id of the fish
  int BlockType = 0;
  int SaveMode = 0;
  int SaveFishBlood = 0;
  int BigFishBlood = 0;
  std::vector<int> BottleValueList;
};
BOOST_DESCRIBE_STRUCT(SaveFishKeyConfig, (),
                      (LevelId, FillId, FishPositionList, FishType, BlockType, SaveMode, SaveFishBlood, BigFishBlood,
                       BottleValueList))

// The special tiles of one kind in a level: a row of "tilegames_events".
struct TileGameEvent {
  int EventId = 0;
  int SpecialId = 0;  // the kind of special tile
  int Percent = 0;
  int GroupCount = 0;
  std::vector<int> CountList;
  std::vector<int> GroupList;
  int Count = 0;
  std::vector<int> OpenClosePercent;
};
BOOST_DESCRIBE_STRUCT(TileGameEvent, (),
                      (EventId, SpecialId, Percent, GroupCount, CountList, GroupList, Count, OpenClosePercent))

// A reward step of a gold collection.
struct CollectRewardInfo {
  int StepCount = 0;
  int RewardId = 0;  // row of "game_rewardconfig"
};
BOOST_DESCRIBE_STRUCT(CollectRewardInfo, (), (StepCount, RewardId))

// A level's gold collection: a row of "game_collectevent".
struct GameCollectEvent {
  int CollectId = 0;
  int Count = 0;
  std::vector<CollectRewardInfo> Rewards;
  int StepCount = 0;
};
BOOST_DESCRIBE_STRUCT(GameCollectEvent, (), (CollectId, Count, Rewards, StepCount))

}  // namespace ZtGame
