/*
 * Decides whether to promote a challenge or ask for a rating on the home screen, and runs those
 * dialogs as queue tasks. Both tasks look at how the player arrived, through SceneDataTunnel. The
 * challenge task gathers its dialog's data in CanDoTask, and its DoAction does nothing unless that
 * left a positive theme id.
 */
#include "game/lobby/popups/home_pop_tasks.h"

#include "engine/core/scope_exit.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/challenge/challenge_data_manager.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/map/feature_data_manager.h"
#include "game/data/user/pop_ui_recommend_manager.h"
#include "game/dialogs/common/dlg_rate_us_warning.h"
#include "game/dialogs/result/challenge/dialog_promot_to_play_challenge.h"

namespace ZtGame {

using enum EnumQueueTaskActionResult;

bool CheckChallengeToPopTask::CanDoTask() {
  const auto arrival = SceneDataTunnel::Instance().PullData(EnumSceneName::LobbyHome);
  // A player who has just come from the challenge lobby is not sent back there. Missing arrival
  // data does not block the popup.
  if (arrival && arrival->FromWhere == EnumName(EnumSceneName::LobbyChallenge)) return false;
  if (!FeatureDataManager::Instance().IsFeatureUnlock(EnumFeatureKey::Challenge)) return false;

  ChallengeDataManager& challenge = ChallengeDataManager::Instance();
  const std::optional<ChallengePromotion> promotion = challenge.GetPromotedAndAvailableThemeId();
  const auto& weeks = challenge.BigChallengeData();
  // Each test makes the next one valid, and together they allow the back().front() below.
  if (!promotion || !weeks || weeks->empty() || weeks->back().empty()) return false;
  promotedId_ = promotion->ThemeId;
  promotedLevelId_ = promotion->LevelId;
  promotedSpecialElement_ = promotion->SpecialElement;
  lastTime_ = weeks->back().front().LastTime;
  return promotedId_ > 0;
}

Task<EnumQueueTaskActionResult> CheckChallengeToPopTask::DoAction(Lifetime /*cancellationToken*/) {
  if (promotedId_ <= 0) co_return Continue;
  if (!PopupMgr::Existing()) co_return Interupted;
  // Marked as seen only after the manager was found, so a popup that could not open does not use
  // up the promotion.
  ChallengeDataManager::Instance().SetSeenPromotedThemeId(promotedId_);
  PopUIRecommendManager::Instance().IncreasePop(EnumName(EnumDialogName::Challenge));
  const auto result = co_await PopupMgr::Instance().WaitOpen<DialogPromotToPlayChallenge>(
      {.EndDate = lastTime_, .PromotedSpecialElement = promotedSpecialElement_, .LevelId = promotedLevelId_});
  // A missing result is treated like entering the challenge: both return Interupted, and any other
  // close reason returns Continue.
  co_return !result || result->CloseReason == PromotToPlayChallengeResult::kEnteredChallenge ? Interupted : Continue;
}

bool RateAppPopTask::CanDoTask() {
  // The flag is set below by the dialog's later action, after which this task no longer asks.
  if (LocalPrefsHelper::GetBool(GameLocalPrefKeys::KEY_POP_RATE)) return false;
  const auto arrival = SceneDataTunnel::Instance().PullData<ToLobbySceneData>(EnumSceneName::LobbyHome);
  // Asks only after a won level that brought rewards; without arrival data the answer is no.
  return arrival && arrival->IsGameSuccess && !arrival->SuccessData.LevelRewards.empty();
}

Task<EnumQueueTaskActionResult> RateAppPopTask::DoAction(Lifetime /*cancellationToken*/) {
  const Ref<PopupMgr> popups = PopupMgr::Existing();
  if (!popups) co_return Interupted;
  const RateUsEnterData data{
      .OnLaterAction = [](bool) { LocalPrefsHelper::SetBool(GameLocalPrefKeys::KEY_POP_RATE, true); },
      .BackgroundSupportClose = true};
  popups->ActiveBlockingLayer();
  // The blocker outlives the scene, so it has to go even when this task is cancelled.
  const ScopeExit unblock([popups] {
    // The manager may be gone by the time the scope ends, so the reference is checked again.
    if (popups) popups->DisactiveBlockingLayer();
  });
  co_await popups->WaitOpen<DlgRateUsWarning>(data);
  co_return Continue;
}

}  // namespace ZtGame
