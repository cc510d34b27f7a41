/*
 * Keeps a watch-ad button in step with the default rewarded ad and plays the ad on a click. Status
 * changes come in through the watch and end in SetAdStatus, which picks the button sprite and the
 * child sign. A click goes from OnWatchRewardAd through the ad to ShowAdCallBack, which runs the
 * owner's callback on success alone. This component hears clicks only after SetButtonClick(true).
 */
#include "game/online/ads/use_reward_ad_component.h"

#include "engine/draw/image.h"
#include "engine/task/streams.h"
#include "engine/text/text.h"
#include "framework/ads/ad_mgr.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/components/zt_custom_button.h"
#include "game/data/zt_event_type.h"
#include "game/online/ads/ad_extention.h"

namespace ZtGame {

void UseRewardAdComponent::OnFirstFrame() {
  Watch(
      this, [] { return AdMgr::DefaultRewardedInstance().LoadAdStatus; },
      [this](LoadStatus status) { OnStatusChanged(status); });
}

void UseRewardAdComponent::OnStatusChanged(LoadStatus status) {
  if (AdExtention::CanUseRewardAd()) {
    AdExtention::MarkFunnel(AdExtention::kEnteredScene);
  } else {
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD);
  }
  SetAdStatus(status);
}

void UseRewardAdComponent::SetTitleWithKey(std::string_view localKey) { SetTitleWithMessage(Localize(localKey)); }

void UseRewardAdComponent::SetTitleWithMessage(std::string_view localMsg) {
  if (auto* title = GetNode().Find<Text>("TextPro")) title->SetText(localMsg);
}

void UseRewardAdComponent::SetButtonClick(bool touchable) {
  Signal<>& onClick = GetNode().GetOrAdd<ZtCustomButton>().onClick;
  // Clearing first keeps repeated calls from stacking listeners, which would run OnWatchRewardAd
  // several times per click.
  onClick.Clear();
  if (touchable) onClick.Connect(this, &UseRewardAdComponent::OnWatchRewardAd);
}

void UseRewardAdComponent::CheckAdStatus() {
  SetAdStatus(AdExtention::CanUseRewardAd() ? LoadStatus::Loaded : LoadStatus::Loading);
}

void UseRewardAdComponent::SetAdStatus(LoadStatus loadStatus) {
  // A status that arrives while disabled is not drawn; CheckAdStatus can bring the signs up to
  // date later.
  if (!IsEnabled()) return;
  const bool offline = AdExtention::IsOffline();
  if (auto* image = GetNode().Get<Image>())
    image->SetSprite(offline ? "Common_Button_BigGrey" : "Common_Button_BigGreen");
  // Offline overrides the load status, so even a loaded ad shows noWifi.
  if (offline) return ShowOnly("noWifi");
  switch (loadStatus) {
    case LoadStatus::None: return CloseAdStatus();
    case LoadStatus::Loading:
    case LoadStatus::Failed: return ShowOnly("loadingAd");
    case LoadStatus::Loaded: return ShowOnly("useAd");
    // The signs stay as they are while the ad is on show; ShowAdCallBack sets them afterwards.
    case LoadStatus::Shown: return;
  }
}

void UseRewardAdComponent::ShowOnly(std::string_view sign) {
  for (const std::string_view name : {"loadingAd", "noWifi", "useAd"}) {
    // A child that the button lacks is skipped, so a template may leave out signs.
    if (Node* node = GetNode().Find(name)) node->SetActive(name == sign);
  }
}

void UseRewardAdComponent::OnWatchRewardAd() {
  // Without a ready ad the click only redraws the signs, and the owner's callback does not run.
  if (!AdExtention::CheckRewardedAdReady()) return SetAdStatus(LoadStatus::Loading);
  AdExtention::ShowRewardedAdInGame(AdRewardedShowScenes::None, this,
                                    [this](bool success) { ShowAdCallBack(success); });
}

void UseRewardAdComponent::ShowAdCallBack(bool success) {
  // The signs are set before the owner's callback, so whatever that callback changes on the button
  // has the last word.
  SetAdStatus(success ? LoadStatus::Loaded : LoadStatus::Failed);
  if (!success)
    return ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_TIP, "tip_ads_preparing", 0.0f, 500.0f);
  if (OnRewardAdCallBack) OnRewardAdCallBack();
}

}  // namespace ZtGame
