#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/config/level_config.h"
#include "game/data/map/double_star.h"
#include "game/data/map/map_level_data.h"
#include "game/data/messages.h"

namespace game::match3::sync {
class PSyncChangesGameLevel;
class PSyncChangesGameLevelRsp;
class PSyncGameLevel;
}  // namespace game::match3::sync

namespace ZtGame {

struct DiffUsageConfig;

// Answers every question about the chapter map, and books its wins and losses in the user cache.
class GameMapDataManager : public engine::Singleton<GameMapDataManager> {
 public:
  // Closes a double-star window that ran out while the game was not running.
  void Initialize();

  // The levels of the player's country group; row i is level i + 1.
  std::span<const MapGameLevelConfig> GetMapGameLevelConfig();
  // Null for a level that the table does not have.
  const MapGameLevelConfig* GetMapGameLevelConfig(int levelId);
  std::span<const MapChapterConfig> GetMapChapterConfig() const;
  // A level before the first chapter counts to the first; null only when there are no chapters.
  const MapChapterConfig* GetMapChapterConfig(int levelId) const;
  // The end of the last chapter; -1 when there are no chapters.
  int MaxLevelId() const;
  // The last level whose revive is free, so that no rewarded ad is needed up to it; 0 when there is none.
  int StartLoadingAdLevelId();

  // The level after the last finished one.
  int GetCurrentPlayingLevel() const;
  bool IsLevelFinished(int levelId) const;
  // What the play button starts: the brain-training game of the level just won when one is due, else the next level.
  MapLevelData GetNextGameLevelData();
  // The icon names of the fish in the next `fishCount` save-the-fish levels.
  std::vector<std::string> GetNextFishIdFromLevel(int fromLevel, int fishCount);
  // The first level that rewards the egg; -1 when none does.
  int GetPetFirstShowLevelId(int eggId);

  struct NextMilestone {
    int finishedLevel = 0;
    MapLevelMileStone mileStone;
  };
  NextMilestone GetNextMilestone(int playingLevelId) const;

  // The highest unfinished level started in this run of the game; 0 when there is none.
  int EnterLevelId() const { return enterLevelId_; }
  void CleanTempData() { enterLevelId_ = 0; }

  // Counts one play of the level.
  void StartGameToRecord(int levelId);
  // Books a won map or brain-training level; E_NOTIFY_FINISHED_GAME_LEVEL follows when it was the current one.
  void LevelPassed(int levelId);
  // Books a lost level and posts E_NOTIFY_FAIL_GAME_LEVEL.
  void LevelFailed(int levelId);
  // Whether the level is the only one that was first won today.
  bool IsFirstWinInNowDay(int passedLevel) const;

  DoubleStarStatus IsDoubleBlueStar(int levelId) const;
  void CheckWhetherOrNotDoubleStarTimeOut(int levelId);
  void CheckWhetherOrNotDoubleStarTimeStart(int levelId);

  // The difficulty grade that suits the help that the player has lately needed.
  int GetLevelGrade(int levelId) const;
  // The mean help used in the `count` levels up to and including this one.
  float GetPastPain(const DiffUsageConfig& config, int levelId, int count) const;
  // The help used in this level: its retries, props and revives by their weights.
  float GetLevelUsage(const DiffUsageConfig& config, int levelId) const;

  bool HasLevelRewardConfig(int levelId);
  bool CanTakeLevelReward(int levelId);
  // Marks the level rewarded, grants its rewards and returns them; ask CanTakeLevelReward first.
  std::vector<RewardItemCfg> GetLevelReward(int levelId);
  // The n-th level that has rewards, counted from 1 and held at the last; 0 when there is none.
  int GetLevelByRewardCount(int n);

  // The map is drawn from the level records alone, so these two have nothing to update.
  int UpdateChapterData() { return 0; }
  void UpdateLevelChestStatus(int /*levelId*/, MapLevelChestStatus /*chestStatus*/) {}

  // The finished levels that the server lacks, with the props, pets and stars.
  PSyncChangesGameLevel SyncDataToServer() const;
  // Marks the levels that the server has taken.
  void ServerToClientData(std::span<const int> levelIds);
  // Replaces all level records by the server's.
  void ServerToClientData(const PSyncChangesGameLevelRsp& message);
  void ServerToClientData(const PSyncGameLevel& level);

 private:
  int enterLevelId_ = 0;
  // Merged level tables by the two tables that they were built from. A hot update decodes the tables anew, at new
  // addresses, and every table is kept for good, so an address names one version; callers keep pointers to rows.
  using SourceTables = std::pair<const MapGameLevelConfig*, const MapGameLevelConfig*>;
  std::map<SourceTables, std::vector<MapGameLevelConfig>> mergedTables_;
};

}  // namespace ZtGame
