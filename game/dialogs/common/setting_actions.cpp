/*
 * Carries out the settings dialog's buttons as plain functions without any state of their own. The
 * retry and leave actions share one path: report what the running board knows, then pass the scene
 * step to AfterInterstitial, which runs it from the ad's callback. The reports come first because
 * they read the board of the level that is about to go. The tutorial and support actions skip the
 * ad.
 */
#include "game/dialogs/common/setting_actions.h"

#include "framework/events/zt_event_center.h"
#include "framework/util/utility.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/common/setting_dialog.h"
#include "game/online/ads/ad_business_data.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/user_game_info_mgr.h"
#include "game/play/board/tile_item_manager.h"

namespace ZtGame::SettingActions {
namespace {

constexpr float kToastHeight = 200;

// Null outside a level.
const TileItemManager* RunningLevel() {
  // Tests the board and its gameData together, so callers may dereference gameData after a single
  // null check.
  const TileItemManager* board = TileItemManager::Existing();
  return board && board->gameData ? board : nullptr;
}

// The dialog is gone by the time the ad ends, so the step belongs to the scene.
void AfterInterstitial(void (*step)()) {
  // The weight is added whatever becomes of the ad. The callback ignores its bool, so the step
  // runs for either value.
  InterstitialAdBusinessData::Instance().AddWeight(InterstitialAdBusinessData::kWeightOfOneAd);
  AdExtention::ShowInterstitialAdInGame(AdInterstitialShowScenes::GameSetting, "game_setting",
                                        World::Instance().Scene(), [step](bool) { step(); });
}

void Restart() { ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_RESTART); }
void GoToMap() { GoToScene::ToLobbyLevelScene({}); }

void EndStarStreak(const TileItemManager* board) {
  if (board) ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_LEVEL, board->LevelId());
}

}  // namespace

void StartTutorial() {
  // The tutorial is level 1, started from its record with only the origin changed.
  ToGameSceneData data = GoToScene::LevelRecord(1);
  data.FromWhere = SettingDialog::kFromTutorialButton;
  GoToScene::ToGameScene(std::move(data));
}

void ContactUs() {
  // The toast appears only when the helper returns false.
  if (Utility::ContactUs()) return;
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_TIP_KEY, "wrong_with_device", kToastHeight, 0.0f);
}

void RetryLevel() {
  const TileItemManager* board = RunningLevel();
  UserGameInfoMgr::Instance().MTSendUserGameInfo(UserGameInfoMgr::kLeft);
  // The departure is reported even without a board, but the enter reason is set only for a running
  // level.
  if (board) GameBuryingPointManager::Instance().SetGameEnterReason(EnumEntryGameLevel::RetryBtnOnSetting);
  AfterInterstitial(Restart);
  EndStarStreak(board);
}

void BackToMap() {
  const TileItemManager* board = RunningLevel();
  UserGameInfoMgr::Instance().MTSendUserGameInfo(UserGameInfoMgr::kLeft);
  if (board) {
    const IGameSceneData& data = *board->gameData;
    // Leaving counts as a quit without success.
    GameBuryingPointManager::Instance().MTFirstGameResultDo(data.GameType, data.GameFeature, data.IntLevelId(),
                                                            /*isQuit=*/true, /*isSuccess=*/false,
                                                            board->int_currentFillId);
  }
  AfterInterstitial(GoToMap);
  EndStarStreak(board);
}

void RetryChallenge() {
  if (const TileItemManager* board = RunningLevel()) {
    // A retried challenge is a new start, so it is reported and registered before the restart is
    // requested.
    GameBuryingPointManager::Instance().MTChallengeGameStart(board->gameData->GameType, board->int_currentFillId,
                                                             EnumEntryChallengeGameLevel::SettingRetry);
    ChallengeDataManager::Instance().StartChallenge(board->gameData->LevelId());
  }
  AfterInterstitial(Restart);
}

void BackToChallengeLobby() {
  if (const TileItemManager* board = RunningLevel()) {
    const IGameSceneData& data = *board->gameData;
    GameBuryingPointManager::Instance().MTFirstChallengeGameResultDo(data.GameType, data.LevelId(),
                                                                     board->int_currentFillId,
                                                                     /*isQuit=*/true, /*isSuccess=*/false);
  }
  // The lambda captures nothing, which lets it convert to the plain function pointer that
  // AfterInterstitial takes.
  AfterInterstitial([] { GoToScene::ToChallengeLobbyScene({}); });
}

void RetryBrainLevel() { AfterInterstitial(Restart); }
void BrainBackToMap() { AfterInterstitial(GoToMap); }

}  // namespace ZtGame::SettingActions
