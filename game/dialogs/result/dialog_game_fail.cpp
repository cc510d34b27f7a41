/*
 * Offers leaving, retrying or reviving after a failed level, and warns once before a star streak
 * is given up. Left and right both pass ConfirmGivingUp, where the first tap may only swap in the
 * warning. Revive goes straight on or through an ad, and then posts the event that brings play
 * back. bool_needPalyAni says that the warning is still due, isInLoseStarTip that it has been
 * shown.
 */
#include "game/dialogs/result/dialog_game_fail.h"

#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/ads/reward_ad_base.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/board/tile_item_manager.h"

namespace ZtGame {
namespace {

// The warning has pictures of up to this many stars.
constexpr int kMostStarsShown = 5;
constexpr float kSwapStepTime = 0.1f;
constexpr float kSwapOvershoot = 1.15f;
constexpr float kToastRise = 80;

void ShowStars(const Node& side, int count) {
  Image& stars = side.Require<Image>();
  // A count of 3 gives NewSettlement_StarTips_003 and, below, Settlemengt_Star_x3, so the count
  // must stay within the pictures there are.
  stars.SetSprite(fmt::format("NewSettlement_StarTips_00{}", count));
  stars.SetNativeSize();
  side.At<Image>("Number").SetSprite(fmt::format("Settlemengt_Star_x{}", count));
}

}  // namespace

void DialogGameFail::InitializeUI() {
  DialogGameResultBase::InitializeUI();
  BindButton("ReviveButton", [this] { OnReviveClick(); });
  Node& badge = content_->At("ReviveButton/ADRoot");
  badge.SetActive(NeedsAd());
  propAdReward = badge.GetOrAdd<PropAdReward>();
  HandleStar();
  AdExtention::MarkFunnel(AdExtention::kReachedAdPage);
}

void DialogGameFail::InitPage() {
  DialogGameResultBase::InitPage();
  SetTitle("game_space_full");
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::game_continue_popup);
}

void DialogGameFail::HandleStar() {
  smallbgRoot = content_->At("Center/Bg");
  starTipsRoot = content_->At("Center/StarTips");
  starTipsRoot->SetScale(0);
  const GameStarInfo& stars = itemManager->gameStarInfo;
  // With one star there is no warning, as the right side would show the same count.
  bool_needPalyAni = stars.IsHaveStar && stars.FinalStarCount() > 1;
  if (!bool_needPalyAni) return;
  // Seven stars are shown as 5 on the left.
  ShowStars(starTipsRoot->At("StarLeft"), std::min(stars.FinalStarCount(), kMostStarsShown));
  ShowStars(starTipsRoot->At("StarRight"), 1);
}

void DialogGameFail::HandleStarAni() {
  isInLoseStarTip = true;
  // Four steps of 0.1 seconds: the normal content swells and vanishes, then the warning swells in
  // and settles at full size.
  Sequence(this)
      .Append(TweenScale(smallbgRoot, kSwapOvershoot, kSwapStepTime))
      .Append(TweenScale(smallbgRoot, 0, kSwapStepTime))
      .Append(TweenScale(starTipsRoot, kSwapOvershoot, kSwapStepTime))
      .Append(TweenScale(starTipsRoot, 1, kSwapStepTime));
  LogEventHelper::LogEvent("fail_sure");
}

bool DialogGameFail::ConfirmGivingUp(std::string_view reason) {
  // This is reported on both taps, so giving up after a warning logs the reason twice.
  LogAction(reason);
  // The exchange clears the flag, so the warning holds back just one tap; the next one, left or
  // right, goes through.
  if (std::exchange(bool_needPalyAni, false)) {
    HandleStarAni();
    return false;
  }
  if (isInLoseStarTip) LogEventHelper::LogEvent("fail_sure_retry");
  return true;
}

void DialogGameFail::EndStarStreak() const {
  // A challenge level's number is that of the player's map level, whose streak it must not touch.
  if (sceneData->GameType == TileGameType::Challenge) return;
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_LEVEL, levelId);
}

void DialogGameFail::OnLeftClick() {
  if (!ConfirmGivingUp("left")) return;
  EndStarStreak();
  GoToLobby(sceneData->GameType);
  Close();
}

void DialogGameFail::OnRightClick() {
  if (!ConfirmGivingUp("right")) return;
  Retry();
  EndStarStreak();
  Close();
}

void DialogGameFail::OnReviveClick() {
  GameBuryingPointManager::Instance().FBReviveClick();
  LogAction("revive");
  if (isInLoseStarTip) LogEventHelper::LogEvent("fail_sure_ad");
  NeedsAd() ? ShowAD() : Revive();
}

void DialogGameFail::ShowAD() {
  // Without an ad the dialog stays open, and the report tells being offline from an ad still
  // loading.
  if (!AdExtention::CheckRewardedAdReady()) return LogAction(AdExtention::IsOffline() ? "ad_no_net" : "ad_loading");
  propAdReward->ClearAdState();
  // The ad is counted also when the dialog has gone by its end.
  const auto onEnd = [self = Ref<DialogGameFail>(this), type = sceneData->GameType, level = levelId](bool success) {
    // Type and level are captured by value, because they would otherwise be read from a dialog
    // that may be gone by now.
    GameBuryingPointManager::Instance().MTGameFailed(type, level, "adover");
    UserCacheMgr::Instance().UpdateLevelDataWithRevive(level);
    if (self && !self->IsClosing()) self->ShowAdCallback(success);
  };
  AdExtention::ShowRewardedAdInGame(GameResult::ReviveGame, {}, onEnd);
}

void DialogGameFail::ShowAdCallback(bool success) {
  GameBuryingPointManager::Instance().MTRewardAdDo(GoodsIDs::ReliveLife, success);
  // A failed ad shows a tip and leaves the choices open.
  if (!success) {
    return ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_TIP, "tip_ads_preparing", 0.0f, kToastRise);
  }
  // A challenge revival is logged twice: by its level here, and by its game type below.
  if (sceneData->GameType == TileGameType::Challenge) {
    LogEventHelper::LogEvent("challenge_revive_" + sceneData->LevelId());
  }
  LogEventHelper::LogEvent(EnumName(sceneData->GameType) + "_ads_revive_success");
  Revive();
}

void DialogGameFail::Revive() {
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_BACKLIFE);
  Close();
}

void DialogGameFail::LogAction(std::string_view reason) const {
  GameBuryingPointManager::Instance().MTGameFailed(sceneData->GameType, levelId, reason);
}

}  // namespace ZtGame
