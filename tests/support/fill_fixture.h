#pragma once

#include <string>

#include "framework/config/remote_config_mgr.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/levelgen/level_dealer.h"
#include "tests/support/player_fixture.h"

namespace tests {

// A player who is dealt the boards of the shipped levels.
class FillFixture : public PlayerFixture {
 protected:
  // Makes `level` the first that the player has not won.
  static void Reach(int level) {
    if (level > 1) Cache().LevelPassed(level - 1);
  }

  static const ZtGame::MapGameLevelConfig& Row(int level) {
    return *ZtGame::GameMapDataManager::Instance().GetMapGameLevelConfig(level);
  }

  static ZtGame::PTilePart Stage(int level) {
    return ZtGame::LevelDealer::ReadLayout(ZtGame::TileGameType::Normal, Row(level).FillId).level_parts(0);
  }

  // Counts a play and deals the level, as its board does.
  ZtGame::Deal Play(int level) {
    Cache().IncreasePlayingTime(level);
    return dealer.Fill(
        Stage(level),
        {.levelId = std::to_string(level), .fillId = Row(level).FillId, .constFill = Row(level).IsConstFill});
  }

  void SetFillSource(int source) {
    Set("remote_config.values={\"tile_filldata\": \"" + std::to_string(source) + "\"}");
    ZtFramework::RemoteConfigMgr::Instance().Initialize();
    Step(3);
  }

  ZtGame::LevelDealer dealer;
};

}  // namespace tests
