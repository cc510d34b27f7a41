#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/singleton.h"
#include "framework/json/record.h"
#include "game/levelgen/pattern_selected_struct.h"

namespace game::match3 {
class PTileMap;
}

namespace ZtGame {

// The player's record of wins and losses, kept across runs. Times are binary dates.
struct GameBattlePersistentDataForStatistics {
  // Mends what a stored record must not hold.
  void Initialize();

  // The counted failures of each map level.
  std::map<int, int> LevelData;
  int ContinuousFailureCount = 0;
  int ContinuousSuccessCount = 0;
  int64_t LastLoginTime = 0;
  int64_t LoginTime = 0;
  std::vector<int64_t> PaiedLastTime;
  int CurrentLevelId = 0;
  PatternSelectedStruct PatternUsed;
};
ZT_RECORD(GameBattlePersistentDataForStatistics, LevelData, ContinuousFailureCount, ContinuousSuccessCount,
          LastLoginTime, LoginTime, PaiedLastTime, CurrentLevelId, PatternUsed)

// The counters of this run of the game.
struct GameBattleDataForStatistics {
  // Forgets the level's help; revives count on until a win.
  void CleanSomeData(bool success);

  // One goods id for each prop or hint used in the current level.
  std::vector<int> GoodsUserage;
  int ReliveCount = 0;
  int PlayerTimes = 0;
  // Of the first and the second play.
  std::array<int, 2> LoginFactor{};
  int CollectRewardIndex = 0;
};

// Turns the player's results into the win/lose value: the higher it is, the more the player could use some help.
class GameBattlePersistentDataHelper : public engine::Singleton<GameBattlePersistentDataHelper> {
 public:
  // Loads the record, deleting an unreadable file, and has it saved at quit, after every component's quit hook.
  void Initialize();
  void SaveToLocalData() const;

  // A failure counts only from half the level on.
  void UpdateGameResult(int levelId, bool success, float progress);
  void UpdateGoodsUseage(int goodsId) { run_.GoodsUserage.push_back(goodsId); }
  void UpdateReliveGame() { ++run_.ReliveCount; }
  void UpdateLoginTime();
  void UpdatePayInfo();
  void UpdatePlayTime() { ++run_.PlayerTimes; }

  int CollectRewardIndex() const { return run_.CollectRewardIndex; }
  void SetCollectRewardIndex(int index) { run_.CollectRewardIndex = index; }
  int GetReliveCount() const { return run_.ReliveCount; }
  // The uses of each goods id in the current level.
  std::map<int, int> GetGoodUseInfo() const;
  int GetContinuousSuccessCount() const { return stored_.ContinuousSuccessCount; }
  int GetContinuousFailCount() const { return stored_.ContinuousFailureCount; }

  void UpdatePatternUsed(PatternSelectedStruct pick) { stored_.PatternUsed = std::move(pick); }
  const PatternSelectedStruct& GetPatternUsed() const { return stored_.PatternUsed; }

  // Fixed and kind on the early levels, else the sum of the terms below.
  float GetWinLostValue(int levelId);
  float GetContinuousSuccessCountFactor() const;
  float GetContinuousFailureCountFactor() const;
  float GetAverageFailureCount(int levelId, int levelCount) const;
  float GetInfluencingFactorsOfGoodsUserage() const;
  float GetInfluencingFactorsOfReliveGame() const;
  float GetLoginTimeFactor();
  float GetPayFactor() const;

  // The rank of the ocean chest that winning the level on `layout` would open; 0 for none, or without a layout.
  float GetOceanChestFactor(const game::match3::PTileMap* layout) const;

 private:
  GameBattlePersistentDataForStatistics stored_;
  GameBattleDataForStatistics run_;
  bool savesAtQuit_ = false;
};

}  // namespace ZtGame
