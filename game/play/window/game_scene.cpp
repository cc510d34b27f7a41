/*
 * Assembles the level scene in a coroutine that starts when the component is created: atlases
 * first, then the managers on the board's node, then the background and the window, and
 * SceneStarter last. The managers have to come before the window, which fetches them while it is
 * being created.
 */
#include "game/play/window/game_scene.h"

#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/startup/global_info.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/scenes/scene_starter.h"
#include "game/data/transform_asset_manager.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/board/tweener_game_manager.h"
#include "game/play/guides/game_guide_manager.h"
#include "game/play/hints/handle_tile_tip_manager.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/window/game_bg_window.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr char kTileAtlas[] = "board";
// Long enough for the window to build the board behind the loading screen.
constexpr float kBuildTime = 0.3f;

void AddBoardManagers(Node& node) {
  TransformAssetManager::Instance().SetTransform(EnumTransformName::GameTileItemManager, node);
  node.GetOrAdd<TileItemManager>();
  node.GetOrAdd<HandleSpecialTileManager>();
  node.GetOrAdd<TweenerGameManager>();
  node.GetOrAdd<GameGuidemanager>();
  node.GetOrAdd<GameEffectManager>();
  node.GetOrAdd<HandleTileTipManager>();
}

}  // namespace

Task<> GameScene::SetUp() {
  AssetBundleCacheManager& assets = AssetBundleCacheManager::Instance();
  co_await assets.LoadAtlas(kTileAtlas);
  const TileFillConfig* icons = TileFillGoodsMgr::Instance().GetSelectTileIconInfo();
  // An icon theme that is the board atlas itself is loaded already, so only a different one needs
  // a second load.
  if (icons && icons->TileTheme != kTileAtlas) co_await assets.LoadAtlas(icons->TileTheme);

  PopupMgr::Instance().CleanPopUps();
  Node& scene = GetNode();
  AddBoardManagers(scene.At("TileItemManager"));
  scene.At("GameBgWindow").GetOrAdd<GameBgWindow>().InitBg();
  scene.At("GameWindow").GetOrAdd<GameWindow>();
  scene.At("TestCanvas").SetActive(false);
  // The template names its component, which the programs register from the tools.
  if (DeployOption::Instance().developerTools) Instantiate("LevelTools", scene);
  // The window waits 0.08 seconds before it builds its page, which leaves about 0.22 of these 0.3
  // seconds for the board.
  co_await Delay(kBuildTime);
  scene.Add<SceneStarter>();
}

void GameScene::OnTeardown() {
  // The popup manager may be gone by the time the scene is torn down, hence the null check.
  if (PopupMgr* popups = PopupMgr::Existing()) popups->CleanPopUps();
}

}  // namespace ZtGame
