#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/singleton.h"

namespace game::match3 {
class MTUserGameInfo;
}

namespace ZtGame {

struct BoardFacts;

// Play counters that are kept across runs. Times are unix seconds.
struct LocalUserGameInfo {
  int sessionId = 0;              // Runs of the game.
  std::int64_t todayTime = 0;     // When these counters were created.
  int todayId = 0;                // Runs since the day counter was last reset.
  std::int64_t timestamp = 0;     // The start of the current level.
  std::int64_t gameOverTime = 0;  // The last start or end of a level.
  int propUndo = 0;               // Props gained by watching ads.
  int propMatch = 0;
  int propRefresh = 0;
  float totalGameTime = 0;  // Minutes.
};

// Makes one record for each map level played, for the AI service and the level-seed cache.
class UserGameInfoMgr : public engine::Singleton<UserGameInfoMgr> {
 public:
  // The results that `MTSendUserGameInfo` takes.
  static constexpr int kLost = 0;
  static constexpr int kWon = 1;
  static constexpr int kLeft = 2;

  UserGameInfoMgr();
  ~UserGameInfoMgr();

  // Reads the counters and counts this run.
  void Initialize();
  void SaveGameInfo() const;

  void StartGame();
  void RecordDiffInfo(int curve, int aibotValue, int diffLevel, int diffSeed, float diffValue, int fillCount);
  void RecordDataSource(int dataGroup, int dataSource);
  void PropBuyCount(int propId);
  // Keeps this level's record from the AI service; the level-seed cache still gets it.
  void NoSendInfo() { isSendInfo_ = false; }

  // Completes the record from the running board and hands it on. Does nothing outside a level.
  void MTSendUserGameInfo(int result);

  const game::match3::MTUserGameInfo& Record() const { return *record_; }

 private:
  void RecordPlayer();
  void RecordBoard(const BoardFacts& board);
  void RecordEndTime(bool revived);

  std::unique_ptr<game::match3::MTUserGameInfo> record_;  // Reused, so fields keep their values until written again.
  LocalUserGameInfo counters_;
  int playLevelCount_ = 0;
  bool isSendInfo_ = false;
};

}  // namespace ZtGame
