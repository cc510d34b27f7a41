#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/singleton.h"
#include "game/data/ids/enums.h"

namespace game::match3 {
class MTUserBehaviorNew;
}

namespace ZtGame {

// A tile as the click log knows it.
struct LoggedTile {
  int number = 0;
  int face = 0;
};

// Keeps the click log of the running level, from which the AI service can replay it tap by tap.
class UserBehaviorMgr : public engine::Singleton<UserBehaviorMgr> {
 public:
  // The prop id under which a revive is recorded.
  static constexpr int kRevivePropId = 30000;

  UserBehaviorMgr();
  ~UserBehaviorMgr();

  // Starts over with an empty log.
  void Initialize();

  // Only early map levels are sent, and only while the common configuration asks for it.
  void StartGame(int level, int fillId, TileGameType tileGameType);
  void RecordStartInfo(std::span<const LoggedTile> tiles);
  void SetLevelInfo(float diff, int seed, int fillCount);
  void SetDataSource(int dataGroup);
  // Names the fill family in the log's name, until it is set again.
  void SetClassifyGroup(std::string group) { classifyGroup_ = std::move(group); }

  void ClickTile(int tileNumber);
  // `select` holds the tiles that the prop acted on, `itemList` the board afterwards if the prop changed its faces.
  void ClickProp(int propId, std::span<const int> select, std::span<const LoggedTile> itemList = {});
  void GameRevive();
  void SetSlotTileCount(int tileCount);
  void GameResult(bool result);

  void NoSendInfo() { isSendInfo_ = false; }
  // Sends the log as it stands, also for a level that was left early.
  void MTSendUserBehaviorInfo();

  const game::match3::MTUserBehaviorNew& ClickLog() const { return *log_; }

 private:
  std::unique_ptr<game::match3::MTUserBehaviorNew> log_;
  std::string classifyGroup_;
  int lastTileNumber_ = 0;
  bool isSendInfo_ = false;
};

}  // namespace ZtGame
