/*
 * Registers the level scene's components and the developer screens that each bring up one dialog,
 * effect or tutorial. AddLevelScreen ties a screen to the game scene: its prepare step sets up the
 * level and the streak, and its open step waits for the tiles and then runs the action on the
 * current GameWindow. The actions work on the managers and nodes hanging off that window, so those
 * must exist by the time the wait starts. Only "settings" and "guide-brain" skip this path and
 * open their dialog without asking for a level.
 */
#include "game/play/window/module.h"

#include "engine/task/wait.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/app/scenes/scene_starter.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/dialogs/common/setting_dialog.h"
#include "game/dialogs/result/dialog_game_revive.h"
#include "game/dialogs/result/dialog_new_game_win.h"
#include "game/lobby/pets/game_pet_handle.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/guides/dialog_brain_test_guide.h"
#include "game/play/guides/game_guide_manager.h"
#include "game/play/guides/game_play_guide.h"
#include "game/play/guides/guide_tasks.h"
#include "game/play/guides/new_game_tile_guide.h"
#include "game/play/guides/prop_guide.h"
#include "game/play/hints/handle_tile_tip_manager.h"
#include "game/play/widgets/set_revive_tile.h"
#include "game/play/window/game_bg_window.h"
#include "game/play/window/game_over_base.h"
#include "game/play/window/game_scene.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

// A level without tutorial, special tiles or chest, on which every prop is unlocked.
constexpr int kPlainLevel = 7;

using WindowAction = void (*)(GameWindow&);

// The window is held by reference across the wait, so it has to outlive it. The length of the wait
// is read from tileManager when the task starts, not when the screen is registered.
Task<> OnceTilesHaveLanded(GameWindow& window, WindowAction action) {
  co_await Delay(window.tileManager->tileMoveEndTime);
  action(window);
}

// A screen over a level, of a player who has a streak of stars to lose.
void AddLevelScreen(std::string name, WindowAction open) {
  const auto prepare = [] {
    // RequestedLevel gives 0 when no level was asked for; one that was asked for is kept.
    if (DevProgress::RequestedLevel() == 0) DevProgress::PrepareLevel(kPlainLevel);
    UserCacheMgr::Instance().StarWinStreakAdd();
    UserCacheMgr::Instance().StarWinStreakAdd();
  };
  DevScreens::Instance().Add(
      {.Name = std::move(name), .Scene = EnumSceneName::GameScene, .Prepare = prepare, .Open = [open] {
         // The window is looked up at each opening, since none needs to exist while the screens
         // are being registered.
         OnceTilesHaveLanded(*TileItemManager::Instance().gameWindow, open).Forget();
       }});
}

// The task is put into the manager's list before Guide runs, so the list keeps it after this
// function returns. It gets the manager's own onCompleteGuide as its callback.
template <class GuideTask>
void RunGuide(GameWindow& window) {
  GameGuidemanager& guides = *window.gameGuidemanager;
  guides.guideTaskList.push_back(std::make_unique<GuideTask>(guides.onCompleteGuide));
  guides.guideTaskList.back()->Guide();
}

void AddResultScreens() {
  // The actions capture nothing, which is what lets them convert to the plain WindowAction
  // pointer; what they need comes from the window or a singleton.
  AddLevelScreen("win", [](GameWindow& window) { window.gameOverBase->GameSucess(); });
  AddLevelScreen("fail", [](GameWindow& window) { window.gameOverBase->GameFailed(); });
  AddLevelScreen("fail-again", [](GameWindow& window) {
    // This has to be set before GameFailed runs, and is all that sets this screen apart from
    // "fail".
    window.tileManager->failedCount = 1;
    window.gameOverBase->GameFailed();
  });
  AddLevelScreen("free-revive", [](GameWindow&) { PopupMgr::Instance().Open<DialogGameRevive>(); });
  AddLevelScreen("success-effect", [](GameWindow& window) {
    Instantiate("GameSuccessEffect", window.GetNode());
    DelayedCall(window, 1, [&window] { window.GetNode().Add<SceneStarter>(); });
  });
  AddLevelScreen("revive-tiles", [](GameWindow& window) {
    // The faces come from the tiles that are free on the board at this moment, and the list holds
    // plain pointers to their sprites.
    std::vector<const Sprite*> faces;
    for (const Ref<TileItemHandle>& tile : window.tileManager->FreeTiles()) faces.push_back(tile->FillSprite());
    Instantiate("ReviveTiles", *window.tra_GuideRoot).Require<SetReviveTile>().SetImage(faces);
  });
}

void AddGuideScreens() {
  AddLevelScreen("guide-light", [](GameWindow& window) {
    HandleTileTipManager::Instance().InitLightTip();
    RunGuide<GuideLightTask>(window);
  });
  AddLevelScreen("guide-pet", [](GameWindow& window) {
    // The pet root is switched on and its handle given a pet, the one just above the range's lower
    // bound, before the tutorial starts.
    window.object_PetRoot->SetActive(true);
    window.object_PetRoot->Require<GamePetHandle>().InitPage(EnumGoodTypeRange::Pets.Min + 1);
    RunGuide<GuidePetTask>(window);
  });
  AddLevelScreen("guide-prop", [](GameWindow& window) {
    Instantiate("GuidePropRoot", *window.tra_GuideRoot).Add<PropUndoGuide>().InitPage(window);
  });
  AddLevelScreen("guide-win", [](GameWindow& window) {
    Instantiate("GuidePlayRoot", *window.tra_GuideRoot)
        .Add<GamePlayGuide>()
        .GuidePlay(window, GamePlayGuide::Type::Win);
  });
  AddLevelScreen("new-tile", [](GameWindow&) { PopupMgr::Instance().Open<NewGameTileGuide>({EnumTileType::Seaweed}); });
  DevScreens::Instance().Add("guide-brain", [] { PopupMgr::Instance().Open<DialogBrainTestGuide>(); });
}

}  // namespace

void RegisterLevelWindow() {
  ComponentRegistry::Instance().Add<GameScene, GameSuccessEffect, GotStarAnimationOnGameWinDialog, SetReviveTile>();
  DevScreens::Instance().Add("settings", [] { PopupMgr::Instance().Open<SettingDialog>(); });
  AddResultScreens();
  AddGuideScreens();
}

}  // namespace ZtGame
