/*
 * Starts a level through the game's own developer screens and plays it with pointer events. A
 * start registers a screen whose preparation sets up the level and then the player, launches the
 * game there, and waits for the board. Later steps run for a fixed number of frames, with no check
 * that the board is at rest.
 */
#include "tests/support/board_fixture.h"

#include <algorithm>

#include "engine/input/input.h"
#include "framework/storage/local_prefs_helper.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/level_dealer.h"
#include "game/play/window/game_window.h"

namespace tests {
namespace {

using namespace ZtGame;

constexpr int kPlenty = 500;
// In seconds. Settle turns it into frames, 180 at 60 frames a second, so a longer animation needs
// a larger value here.
constexpr float kLongestAnimation = 3;

// Marks tile kinds and guides as already seen, so that no tutorial covers the board or takes a
// tap, and fills up the props. One tile of a kind stands for the whole range.
void MakeVeteran() {
  using namespace EnumTileType;
  using namespace GameLocalPrefKeys;
  for (const Range& kind : {Foam, Seaweed, Shell, Squid, Octopus, ThreeInOne}) {
    UserCacheMgr::Instance().ShowNewItemDatasToPlayer(kind.Min, 1);
  }
  for (const char* key :
       {KEY_GAME_GUIDE_LEVEL1, KEY_GAME_GUIDE_STAR, KEY_GAME_GUIDE_COLLECT, KEY_GAME_GUIDE_SAVEFISH}) {
    LocalPrefsHelper::SetBool(key, true);
  }
  for (const int prop : {GoodsIDs::GourGlassId, GoodsIDs::MagicWandId, GoodsIDs::DiceId}) {
    UserAssetMgr::Instance().UpdateAssetQuantity(prop, kPlenty);
  }
}

}  // namespace

void BoardFixture::StartLevel(int level) {
  StartPrepared([level] { DevProgress::PrepareLevel(level); });
}

void BoardFixture::StartPrepared(Action prepare) {
  // Holds its own copy of the action, since the screen keeps this function after the call returns.
  // The player is set up last, so his values win over those of the level's preparation.
  const auto prepareVeteran = [prepare] {
    prepare();
    MakeVeteran();
  };
  DevScreens::Instance().Add({.Name = "under-test", .Scene = EnumSceneName::GameScene, .Prepare = prepareVeteran});
  StartAt("under-test");
  AwaitBoard(driver);
  Settle();
}

int BoardFixture::LargestLevel() {
  const auto tiles = [](const MapGameLevelConfig& level) {
    // Counts the first part of the layout only.
    return LevelDealer::ReadLayout(TileGameType::Normal, level.FillId).level_parts(0).tiles_size();
  };
  // The tile count is the key of the comparison; among equals the first level wins.
  return std::ranges::max(GameMapDataManager::Instance().GetMapGameLevelConfig(), {}, tiles).LevelId;
}

int BoardFixture::Held(int goodsId) { return static_cast<int>(UserAssetMgr::Instance().GetAssetQuantity(goodsId)); }

void BoardFixture::Tap(const Node& node) {
  // Press and release are both queued before the frame runs, unlike in Click, so the node cannot
  // move between them.
  Input::Instance().PushDown(node.ScreenPosition());
  Input::Instance().PushUp(node.ScreenPosition());
  Step();
}

// The children of the prop bar are found by goods id as text.
void BoardFixture::TapProp(int goodsId) { Tap(Board().gameWindow->tra_PropContent->At(std::to_string(goodsId))); }

void BoardFixture::UseProp(int goodsId) {
  TapProp(goodsId);
  Settle();
}

void BoardFixture::Settle() { Step(static_cast<int>(kLongestAnimation * Time::kFramesPerSecond)); }

}  // namespace tests
