/*
 * Runs the brain-training scene from loading to the result dialogs. Creation starts an
 * asynchronous set-up and listens for the game-over event; a failure opens one dialog, while a
 * success books the level and may show a reward first.
 */
#include "game/play/brain/brain_game_scene.h"

#include "engine/task/wait.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/scenes/scene_starter.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/lobby/brain/boosts_brain_window.h"
#include "game/lobby/brain/dialog_brain_train_game_fail.h"
#include "game/lobby/brain/dialog_brain_train_game_win.h"
#include "game/lobby/brain/dialog_brain_train_win_to_get_reward.h"
#include "game/play/brain/brain_level.h"

namespace ZtGame {
namespace {

constexpr float kStartDelay = 0.3f;

}  // namespace

void BrainGameScene::OnCreate() {
  // Not awaited, so the listener below is registered without waiting for the atlas or the start
  // delay.
  SetUp().Forget();
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_BRAIN_TRAIN_GAME_OVER, this,
                                        &BrainGameScene::OnBrainTrainGameOver);
}

void BrainGameScene::OnTeardown() {
  if (PopupMgr* popups = PopupMgr::Existing()) popups->CleanPopUps();
}

Task<> BrainGameScene::SetUp() {
  // The atlas is awaited first, so the boosts window and the starter are added only after it has
  // loaded.
  co_await AssetBundleCacheManager::Instance().LoadAtlas("brain");
  PopupMgr::Instance().CleanPopUps();
  GetNode().At("BoostsBrainWindow").GetOrAdd<BoostsBrainWindow>();
  GameAudioManager::Instance().StopMusic(GameSoundsLibMusic::bgm_game_hard, true);
  GameAudioManager::Instance().ContinueMusic(GameSoundsLibMusic::brain_bg);
  co_await Delay(kStartDelay);
  GetNode().Add<SceneStarter>();
}

void BrainGameScene::OnBrainTrainGameOver(GameResult result) {
  if (result == GameResult::Failed) PopupMgr::Instance().Open<DialogBrainTrainGameFail>();
  if (result == GameResult::Success) PresentWin().Forget();
}

Task<> BrainGameScene::PresentWin() {
  const int level = BrainLevel::Id();
  // Read before LevelPassed, so that the reward decision rests on the status from before this win
  // was booked.
  const EnumPlayingStatus status = UserCacheMgr::Instance().GetBrainLevelStatus(level);
  GameMapDataManager::Instance().LevelPassed(level);
  if (status != PLAYING_REWARDED) {
    co_await PopupMgr::Instance().WaitOpen<DialogBrainTrainWinToGetReward>();
    // Written only after the wait ends; if the task stops earlier, the level is not marked here as
    // rewarded. A replay of a rewarded level goes straight to the win dialog.
    UserCacheMgr::Instance().SetBrainTrainLevelStatus(level, PLAYING_REWARDED);
  }
  PopupMgr::Instance().Open<DialogBrainTrainGameWin>();
}

}  // namespace ZtGame
