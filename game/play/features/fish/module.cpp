/*
 * Registers the key scene's component and four developer screens, one for each mode and one that
 * goes straight to the win.
 */
#include "game/play/features/fish/module.h"

#include "engine/templates/component_registry.h"
#include "framework/storage/local_prefs_helper.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/features/fish/save_fish_node.h"
#include "game/play/window/game_over_base.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

// The first level of each mode.
constexpr int kKeyLevel = 8;
constexpr int kWaterLevel = 26;
constexpr int kBottleLevel = 37;

void AddFishScreen(std::string name, int level, Action open = {}) {
  // Holds the level by value, since the screen keeps this lambda after the function has returned.
  // A requested level other than 0 takes precedence, and then nothing is prepared here.
  const auto prepare = [level] {
    if (DevProgress::RequestedLevel() == 0) DevProgress::PrepareLevel(level);
  };
  DevScreens::Instance().Add(
      {.Name = std::move(name), .Scene = EnumSceneName::GameScene, .Prepare = prepare, .Open = std::move(open)});
}

// Reaches the window through the hub without a check, so both must exist by the time the screen
// opens.
void WinAtOnce() {
  LocalPrefsHelper::SetBool(GameLocalPrefKeys::KEY_GAME_GUIDE_SAVEFISH, true);
  TileItemManager::Instance().gameWindow->gameOverBase->GameSucess();
}

}  // namespace

void RegisterSaveFish() {
  ComponentRegistry::Instance().Add<SaveFishNode>();
  AddFishScreen("fish-keys", kKeyLevel);
  AddFishScreen("fish-water", kWaterLevel);
  AddFishScreen("fish-bottles", kBottleLevel);
  AddFishScreen("fish-win", kKeyLevel, WinAtOnce);
}

}  // namespace ZtGame
