/*
 * Ends a failed challenge level by leaving, retrying or reviving. LeaveLevel and RetryLevel are
 * shared by both dialogs, and the one with a revive adds a path that may run through a rewarded
 * ad: OnReviveClick, ShowAD, ShowAdCallback, Revive. Leaving changes the scene directly, while a
 * restart or a revival is posted as an event.
 */
#include "game/dialogs/result/challenge/dialog_challenge_game_fail.h"

#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/zt_event_type.h"
#include "game/online/ads/ad_business_data.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/ads/reward_ad_base.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/tile_item_manager.h"

namespace ZtGame {
namespace {

void LeaveLevel(PopupBase& dialog) {
  if (dialog.IsClosing()) return;
  GoToScene::ToChallengeLobbyScene({});
  dialog.Close();
}

void RetryLevel(PopupBase& dialog) {
  const TileItemManager* board = TileItemManager::Existing();
  // Without a board there is no level id to restart, and a closing dialog must not count a second
  // start.
  if (!board || dialog.IsClosing()) return;
  // A retry counts as a new start, so it is recorded and reported before the restart event.
  ChallengeDataManager::Instance().StartChallenge(board->gameData->LevelId());
  GameBuryingPointManager::Instance().MTChallengeGameStart(TileGameType::Challenge, board->int_currentFillId,
                                                           EnumEntryChallengeGameLevel::FailRetry);
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_RESTART);
  dialog.Close();
}

}  // namespace

void DialogChallengeGameFail::InitializeUI() {
  DialogGameResultBase::InitializeUI();
  BindButton("ReviveButton", [this] { OnReviveClick(); });
  // The scene record must carry its extra data here, as ChallengeSceneData fills it in.
  _extraData = sceneData->ExtraData.value();
  Node& badge = content_->At("ReviveButton/ADRoot");
  propAdReward = badge.GetOrAdd<PropAdReward>();
  badge.SetActive(_extraData.PlayAdWhenRevive);
  AdExtention::MarkFunnel(AdExtention::kReachedAdPage);
  SetTitle("game_space_full");
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::game_continue_popup);
}

void DialogChallengeGameFail::OnLeftClick() { LeaveLevel(*this); }

void DialogChallengeGameFail::OnRightClick() { RetryLevel(*this); }

void DialogChallengeGameFail::OnReviveClick() {
  // When the record asks for no ad, the revival is immediate.
  if (!_extraData.PlayAdWhenRevive) return Revive();
  RewardAdBusinessData::Instance().SaveTouch();
  // A tap before the badge's state is Complete shows no ad, and the dialog stays open.
  if (propAdReward->ADState() == PropAdReward::EAdState::Complete) ShowAD();
}

void DialogChallengeGameFail::ShowAD() {
  if (!AdExtention::CheckRewardedAdReady()) return;
  propAdReward->ClearAdState();
  AdExtention::ShowRewardedAdInGame(GameResult::ReviveGame, this, [this](bool success) { ShowAdCallback(success); });
}

void DialogChallengeGameFail::ShowAdCallback(bool success) {
  GameBuryingPointManager::Instance().MTRewardAdDo(GoodsIDs::ReliveLife, success);
  // A failed ad brings only a tip; the dialog stays, so the player can still retry, leave or try
  // another ad.
  if (!success) {
    return ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_TIP, "tip_ads_preparing", 0.0f, 80.0f);
  }
  LogEventHelper::LogEvent("challenge_revive_" + sceneData->LevelId());
  Revive();
}

void DialogChallengeGameFail::Revive() {
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_BACKLIFE);
  Close();
}

void DialogChallengeGameFailAgain::OnCreate() {
  Popup3Base::OnCreate();
  content_->At<Button>("LeftButton").onClick.Connect(this, [this] { LeaveLevel(*this); });
  content_->At<Button>("RightButton").onClick.Connect(this, [this] { RetryLevel(*this); });
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::game_fail);
}

}  // namespace ZtGame
