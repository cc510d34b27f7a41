#include "game/lobby/brain/module.h"

#include "engine/scene/world.h"
#include "engine/templates/component_registry.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/config/table_rows.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/lobby/brain/boosts_brain_window.h"
#include "game/lobby/brain/dialog_brain_train_win_to_get_reward.h"
#include "game/play/brain/brain_game_scene.h"

namespace ZtGame {
namespace {

std::span<const BrainGameLevelConfig> Levels() { return TableRows<BrainGameLevelConfig>("map_gamelevel_brain"); }

BoostsBrainWindow& Window() { return World::Instance().Scene().At<BoostsBrainWindow>("BoostsBrainWindow"); }

void Enter(const BrainGameLevelConfig& level, EnumPlayingStatus status) {
  DevProgress::SkipToLevel(level.LevelId + 1);
  UserCacheMgr::Instance().SetBrainTrainLevelStatus(level.LevelId, status);
  ToGameSceneData data;
  data.SetLevelId(std::to_string(level.LevelId));
  data.GameFeature = EnumGameFeature::BrainTrain;
  SceneDataTunnel::Instance().PushData(std::move(data));
}

void EnterFirst() { Enter(Levels().front(), PLAYING_STARTED); }

void AddScreen(std::string name, Action prepare, Action open = {}) {
  DevScreens::Instance().Add({std::move(name), EnumSceneName::BrainGameScene, std::move(prepare), std::move(open)});
}

}  // namespace

void RegisterBrainModule() {
  ComponentRegistry::Instance().Add<BrainGameScene>();
  ComponentRegistry::Instance().Add<BrainTileItem>();
  ComponentRegistry::Instance().Add<AnimationOverShowProps>();

  AddScreen("brain", EnterFirst);
  AddScreen("brain-hardest", [] { Enter(Levels().back(), PLAYING_STARTED); });
  AddScreen("brain-fail", EnterFirst, [] { Window().GameFail(); });
  AddScreen("brain-reward", EnterFirst, [] { Window().GamePass(); });
  AddScreen("brain-win", [] { Enter(Levels().front(), PLAYING_REWARDED); }, [] { Window().GamePass(); });
}

}  // namespace ZtGame
