/*
 * Registers the components of the brain-training game and four developer screens that enter its
 * scene. A screen's Prepare stores the level and its status and pushes the scene's record; three
 * of the screens also have an Open that makes the window report a loss or a win.
 */
#include "game/lobby/brain/module.h"

#include "engine/scene/world.h"
#include "engine/templates/component_registry.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/config/table_rows.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/lobby/brain/boosts_brain_window.h"
#include "game/lobby/brain/dialog_brain_train_win_to_get_reward.h"
#include "game/play/brain/brain_game_scene.h"

namespace ZtGame {
namespace {

// The first at or after the level of the setting "dev.level", or else the last.
int ChosenLevel() {
  // Relies on rows in ascending order: with levels 5, 10 and 15, a request for 7 gives 10 and one
  // for 20 gives 15. An empty table gives 0.
  int chosen = 0;
  for (const BrainGameLevelConfig& row : TableRows<BrainGameLevelConfig>("map_gamelevel_brain")) {
    chosen = row.LevelId;
    if (chosen >= DevProgress::RequestedLevel()) break;
  }
  return chosen;
}

void Enter(int level, EnumPlayingStatus status) {
  DevProgress::SkipToLevel(level + 1);
  UserCacheMgr::Instance().SetBrainTrainLevelStatus(level, status);
  SceneDataTunnel::Instance().PushData(GoToScene::LevelRecord(level, EnumGameFeature::BrainTrain));
}

// The level is chosen when Prepare runs, not at registration, so the table and the setting are
// read only then.
void AddScreen(std::string name, EnumPlayingStatus status, Action open = {}) {
  DevScreens::Instance().Add({.Name = std::move(name),
                              .Scene = EnumSceneName::BrainGameScene,
                              .Prepare = [status] { Enter(ChosenLevel(), status); },
                              .Open = std::move(open)});
}

BoostsBrainWindow& Window() { return World::Instance().Scene().At<BoostsBrainWindow>("BoostsBrainWindow"); }

}  // namespace

void RegisterBrainModule() {
  ComponentRegistry::Instance().Add<BrainGameScene>();
  ComponentRegistry::Instance().Add<BrainTileItem>();
  ComponentRegistry::Instance().Add<AnimationOverShowProps>();

  AddScreen("brain", PLAYING_STARTED);
  AddScreen("brain-fail", PLAYING_STARTED, [] { Window().GameFail(); });
  AddScreen("brain-reward", PLAYING_STARTED, [] { Window().GamePass(); });
  // Makes the same GamePass call as the screen above; only the stored status differs.
  AddScreen("brain-win", PLAYING_REWARDED, [] { Window().GamePass(); });
}

}  // namespace ZtGame
