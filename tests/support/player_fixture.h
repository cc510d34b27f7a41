#pragma once

#include "game/data/goods/goods_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/prelude.h"
#include "tests/support/framework_fixture.h"

namespace tests {

// A new player whose save record and inventory are loaded.
class PlayerFixture : public FrameworkFixture {
 protected:
  PlayerFixture() { LoadPlayer(); }

  // Starts again from what is on disk, as after a crash: an unwritten record is lost.
  void ReloadPlayer() {
    Restart();
    LoadPlayer();
  }

  static ZtGame::UserCacheMgr& Cache() { return ZtGame::UserCacheMgr::Instance(); }
  static ZtGame::UserAssetMgr& Assets() { return ZtGame::UserAssetMgr::Instance(); }
  static void PassMinutes(double minutes) { AdvanceClock(platform::TimeSpan::FromMinutes(minutes)); }

 private:
  static void LoadPlayer() {
    ZtGame::GoodsMgr::Instance().Initialize();
    Assets().Initialize();
  }
};

}  // namespace tests
