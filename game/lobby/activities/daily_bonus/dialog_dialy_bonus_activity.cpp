/*
 * Redraws the popup from freshly fetched bonus data and runs a claim between two redraws. A redraw
 * comes on the first frame, on the update event, when the countdown ends and after a claim. Both
 * ways of claiming pass BeginClaim, post an event and play the reward show; the redraw at its end
 * slides the row on and lifts the claim lock.
 */
#include "game/lobby/activities/daily_bonus/dialog_dialy_bonus_activity.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/task/wait.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "framework/ui/text/count_down_timer.h"
#include "framework/ui/transform_extend.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/lobby/activities/daily_bonus/daily_gift_row.h"
#include "game/lobby/lobby_ui.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/ads/use_reward_ad_component.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

constexpr char kCoolDownLabel[] = "NextCoolDownTime/txtTime";
constexpr float kPauseAfterShow = 1;

// How many times a way of claiming gives the next gift; below 1 when it is not offered.
int Multiplier(const DailyBonusUIData& bonus, EnumDailyBonusGetWay way) {
  // The way is the index of its own entry; one beyond the end of the list is not offered.
  const auto index = static_cast<std::size_t>(way);
  return index < bonus.GetWays.size() ? static_cast<int>(bonus.GetWays[index]) : 0;
}

}  // namespace

void DialogDialyBonusActivity::OnFirstFrame() {
  row_ = content_->At("PanelContainer").GetOrAdd<DailyGiftRow>();
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_DAILY_BONUS_UPDATE, this,
                                        &DialogDialyBonusActivity::OnUpdateUIFromData);
  OnUpdateUIData(false);
}

void DialogDialyBonusActivity::OnUpdateUIData(bool isMoveItem) {
  bonus_ = ActivityDataManager::Instance().GetDailyBonusUIData();
  currentGiftId_ = ClaimedGifts(bonus_);
  isClaiming_ = false;

  content_->At("Time/txt").GetOrAdd<CountDownTimer>().UpdateTime(bonus_.EndDate);
  ShowChild(*content_, "txtComplete", currentGiftId_ == std::ssize(DailyGiftConfigs()));
  content_->At<Text>("rewardbg/TextPro")
      .SetText(fmt::format("{}:{}/{}", Localize("level_reward"), currentGiftId_, bonus_.RewardStatus.size()));
  row_->Show(bonus_, isMoveItem);

  // The very moment counts as over, as it does for the countdown, whose end comes back here.
  const bool isOver = platform::Now() >= platform::DateTime::FromBinary(bonus_.NextCoolDownTime);
  ShowButtons(isOver);
  ShowCoolDown(isOver);
}

void DialogDialyBonusActivity::ShowCoolDown(bool isOver) {
  ShowChild(*content_, "NextCoolDownTime", !isOver);
  auto& timer = content_->At(kCoolDownLabel).GetOrAdd<CountDownTimer>();
  if (isOver) return timer.StopCountDown();
  timer.SetPrefixString(Localize("next_reward"));
  // The end of the wait redraws everything, which turns the waiting buttons into live ones.
  timer.TimeOutCallback = [this] { OnUpdateUIData(false); };
  timer.UpdateTime(bonus_.NextCoolDownTime);
}

void DialogDialyBonusActivity::ShowButtons(bool canClaim) {
  const int adMultiplier = Multiplier(bonus_, EnumDailyBonusGetWay::WatchAd);
  const bool offersDirect = Multiplier(bonus_, EnumDailyBonusGetWay::Direct) > 0;
  const bool offersAd = adMultiplier > 0;
  // Exactly one way uses the single layout and two ways the double one. With none, both stay
  // hidden, though btnOne is still the group that is set up below.
  ShowChild(*content_, "btnOne", offersDirect != offersAd);
  ShowChild(*content_, "btnTwo", offersDirect && offersAd);

  const Node& group = content_->At(offersDirect && offersAd ? "btnTwo" : "btnOne");
  ShowChild(group, "btnClaim", offersDirect);
  ShowChild(group, "ADRoot", offersAd);
  // The click captures canClaim by value, so the button keeps this answer until the next redraw,
  // which the end of the countdown brings.
  BindClick(group.At("btnClaim"), this,
            [this, canClaim] { canClaim ? OnClaimRewardDirectly() : TouchClaimWhenInCoolDown(); });
  if (offersAd) ShowAdButton(group.At("ADRoot"), adMultiplier, canClaim);
}

void DialogDialyBonusActivity::ShowAdButton(Node& button, int multiplier, bool canClaim) {
  button.Require<Image>().SetSprite("Common_Button_BigGreen");
  auto& ad = button.GetOrAdd<UseRewardAdComponent>();
  ad.SetTitleWithMessage(fmt::format("{}x{}", Localize("free"), multiplier));
  ad.SetEnabled(canClaim);
  ShowChild(button, "Waiting", !canClaim);
  if (!canClaim) {
    ad.CloseAdStatus();
    // During the wait a tap only animates the countdown, to show why nothing can be claimed.
    return BindClick(button, this, [this] { TouchClaimWhenInCoolDown(); });
  }
  ad.OnRewardAdCallBack = [this] { OnRewardAdCallBack(); };
  // BeginClaim turns this off for the length of a claim, so the redraw has to turn it on again.
  ad.SetButtonClick(true);
  ad.CheckAdStatus();
  AdExtention::MarkFunnel(AdExtention::kReachedAdPage);
}

void DialogDialyBonusActivity::TouchClaimWhenInCoolDown() {
  TransformExtend::DoScaleAnimation(content_->At(kCoolDownLabel));
}

bool DialogDialyBonusActivity::BeginClaim() {
  // The index is tested first, so a claim with no gift left does not set the flag. The exchange
  // sets the flag and returns its old value: the first of two quick taps gets false and goes on,
  // the second gets true and stops.
  if (currentGiftId_ >= std::ssize(bonus_.RewardItems) || std::exchange(isClaiming_, true)) return false;
  // An ad that started now would be watched for nothing.
  for (auto* ad : content_->GetAllInChildren<UseRewardAdComponent>()) ad->SetButtonClick(false);
  return true;
}

void DialogDialyBonusActivity::OnClaimRewardDirectly() {
  if (!BeginClaim()) return;
  LogEventHelper::LogEvent(fmt::format("n_gift_{}_free", currentGiftId_ + 1));
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_DAILY_BONUS_TAKE_REWARD);
  ShowClaim(bonus_.RewardItems[currentGiftId_]).Forget();
}

void DialogDialyBonusActivity::OnRewardAdCallBack() {
  if (!BeginClaim()) return;
  GameBuryingPointManager::Instance().MTRewardAdDo(static_cast<int>(ActivityIndex::StepReward), true);
  MTOperationManager::GetInstance().LogEvent(GameMTOperateType::STEPREWARD_GAME_VIDEO, currentGiftId_);
  // This name counts gifts from 0 and the next one from 1: gift 2 gives ads_gift_2 and
  // n_gift_3_ads.
  LogEventHelper::LogEvent(fmt::format("ads_gift_{}", currentGiftId_));
  LogEventHelper::LogEvent(fmt::format("n_gift_{}_ads", currentGiftId_ + 1));
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_DAILY_BONUS_WATCH_AD);

  std::vector<RewardItemCfg> rewards = bonus_.RewardItems[currentGiftId_];
  // This changes a copy, so bonus_ keeps the plain counts: a reward of 2 at multiplier 3 is shown
  // as 6.
  for (RewardItemCfg& reward : rewards) reward.Num *= Multiplier(bonus_, EnumDailyBonusGetWay::WatchAd);
  row_->ShowCounts(currentGiftId_, rewards);
  ShowClaim(std::move(rewards)).Forget();
}

// The rewards come by value, because a redraw during the waits replaces bonus_ and would leave a
// reference into it dangling.
Task<> DialogDialyBonusActivity::ShowClaim(std::vector<RewardItemCfg> rewards) {
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::collect_booster);
  co_await AnimationMoboManager::Instance().PlayCollectionItemWithoutFlying(row_->Panel(currentGiftId_), rewards);
  co_await Delay(kPauseAfterShow);
  // This is the one animated redraw: the row slides from the claimed gift to the next.
  OnUpdateUIData(true);
}

}  // namespace ZtGame
