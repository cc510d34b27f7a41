/*
 * Runs a rewarded-ad button as a small state machine over buttonState_. A click plays an ad that
 * is ready, or else starts a load and enters Loading. OnFrame notices the end of the load and
 * calls the subclass's UpdateState, which picks the next state and redraws. A freeze ends when the
 * countdown timer calls OnFreezeTimeOut. The free-life button takes its state from the saved
 * free-life time.
 */
#include "game/online/ads/reward_ad_button.h"

#include "engine/scene/fields.h"
#include "framework/ads/ad_mgr.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/text/count_down_timer.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

constexpr int kLongCountDownLength = 8;
constexpr Vec2 kShortLabelSize{100, 50};
constexpr Vec2 kLongLabelSize{164, 50};

void ShowTip(std::string_view key) {
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_TIP, key, 0.0f, 80.0f);
}

std::int64_t FreeLifeTime() { return UserCacheMgr::Instance().GetFreeLiveCache().next_time(); }

}  // namespace

void RewardAdButton::Describe(Fields& fields) { fields.Method("OnButtonClick", this, &RewardAdButton::OnButtonClick); }

void RewardAdButton::OnCreate() {
  smallLoading_ = GetNode().At("AdLoading").GetOrAdd<SmallLoading>();
  normalObj_ = GetNode().At("Normal");
  tmpDesc_ = normalObj_->At("TmpNormal").GetOrAdd<Text>();
}

void RewardAdButton::OnFrame() {
  const bool loadHasEnded = !AdMgr::Instance().IsInLoadingRewardAd(AdMobUnit::DefaultRewarded);
  // Only the end of the load counts here, not its success; the next click finds out whether an ad
  // can be used. UpdateState must leave Loading, or it would run again on every frame.
  if (buttonState_ == EButtonState::Loading && loadHasEnded) UpdateState();
}

void RewardAdButton::UpdateUI() {
  const bool loading = buttonState_ == EButtonState::Loading;
  normalObj_->SetActive(!loading);
  loading ? smallLoading_->Open() : smallLoading_->Close();
  if (!IsFrozen()) {
    // Get rather than GetOrAdd: a label that has never counted down has no timer to stop.
    if (auto* timer = tmpDesc_->GetNode().Get<CountDownTimer>()) timer->StopCountDown();
    return;
  }
  auto& timer = tmpDesc_->GetNode().GetOrAdd<CountDownTimer>();
  // Both callbacks are set before SetCountDownTimer gives the timer its end time, so they are in
  // place for its first update.
  timer.TimeOutCallback = [this] { OnFreezeTimeOut(); };
  timer.UpdateWidthCallback = [this](Text& label, int length) { OnUpdateTextWidth(label, length); };
  SetCountDownTimer(timer);
}

void RewardAdButton::OnButtonClick() {
  // The freeze is checked before the ad, so a loaded ad cannot be played early.
  if (IsFrozen()) return ShowTip("freezing_ad");
  if (buttonState_ == EButtonState::Loading) return ShowTip("tip_ads_preparing");
  if (AdExtention::CanUseRewardAd()) return AdExtention::ShowRewardedAdInGame(GetAdShowScene(), this, nullptr);
  buttonState_ = EButtonState::Loading;
  AdMgr::Instance().LoadRewardedAd(AdMobUnit::DefaultRewarded);
  UpdateUI();
}

void RewardAdButton::OnFreezeTimeOut() {
  buttonState_ = EButtonState::None;
  UpdateState();
}

void FreeLiveRewardAdButton::UpdateState() {
  // A free-life time equal to now counts as reached, so the button is frozen only while that time
  // lies in the future.
  const bool frozen = platform::DateTime::FromBinary(FreeLifeTime()) > platform::Now();
  buttonState_ = frozen ? EButtonState::Freeze : EButtonState::None;
  UpdateUI();
}

// The label comes first, so that a countdown writes over it.
void FreeLiveRewardAdButton::UpdateUI() {
  tmpDesc_->GetNode().SetSizeDelta(kLongLabelSize);
  tmpDesc_->SetKey("live_free_with_icon");
  RewardAdButton::UpdateUI();
}

void FreeLiveRewardAdButton::SetCountDownTimer(CountDownTimer& timer) { timer.UpdateTime(FreeLifeTime()); }

void FreeLiveRewardAdButton::OnUpdateTextWidth(Text& label, int length) {
  // A length of 7 gets the 100-wide label and a length of 8 the 164-wide one.
  label.GetNode().SetSizeDelta(length < kLongCountDownLength ? kShortLabelSize : kLongLabelSize);
}

}  // namespace ZtGame
