/*
 * Adds developer screens that open the automatic pop-ups on demand. The "pop-queue" screen only
 * prepares progress and an arrival in the lobby and has no opening step, while the others unlock
 * everything and then run one task directly on the current scene.
 */
#include "game/lobby/popups/module.h"

#include "engine/scene/world.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/map/feature_data_manager.h"
#include "game/lobby/popups/activity_pop_tasks.h"

namespace ZtGame {
namespace {

constexpr int kLevelWithAllActivities = 16;

// Makes both of the home screen's pop-ups due.
void ArriveFromRewardedWin() {
  // The + 1 puts the player one level past the unlock condition: a condition of 10 skips to 11.
  DevProgress::SkipToLevel(FeatureDataManager::Instance().GetUnLockCondition(EnumFeatureKey::Challenge) + 1);
  ToLobbySceneData arrival;
  arrival.IsGameSuccess = true;
  arrival.SuccessData.LevelRewards = {{GoodsIDs::DiceId, 1}};
  SceneDataTunnel::Instance().PushData(std::move(arrival));
}

void UnlockEverything() {
  DevProgress::SkipToLevel(kLevelWithAllActivities);
  DevProgress::HatchPet();
}

// Runs the task whether or not it is due.
template <class PopTask>
Task<> Run(Lifetime scene) {
  PopTask task;
  // The answer is dropped, but the call is still made so that whatever the task prepares in it is
  // there for DoAction. The task lives in the coroutine frame and so outlasts each suspension.
  task.CanDoTask();
  co_await task.DoAction(scene);
}

template <class PopTask>
void AddScreen(std::string name) {
  // The scene is looked up when the screen opens, not when it is registered.
  const auto open = [] { Run<PopTask>(World::Instance().Scene()).Forget(); };
  DevScreens::Instance().Add({.Name = std::move(name), .Prepare = UnlockEverything, .Open = open});
}

}  // namespace

void RegisterPopUps() {
  DevScreens::Instance().Add({.Name = "pop-queue", .Prepare = ArriveFromRewardedWin});
  AddScreen<CheckDiaryBonusToPopTask>("pop-daily-bonus");
  AddScreen<CheckFlopToPopTask>("pop-flop");
  AddScreen<CheckSaveFishToPopTask>("pop-save-fish");
  AddScreen<CheckPetSupplementTask>("pop-pet-gift");
  AddScreen<CheckPromotedAdTask>("pop-remove-ads");
  AddScreen<CheckPetEggOpenTask>("pop-pet-egg");
}

}  // namespace ZtGame
