/*
 * Takes ads from the consent question to a steady supply. The consent callbacks lead to
 * InitAdmobAndLoadingAd, which sets unit ids and listeners, then starts AdMgr and the retry pulse.
 * From then on events ask for the first load of a slot, and preloadQueue_ holds the retries left
 * until that slot has loaded or its budget is spent. Scene changes show or hide the banner.
 */
#include "game/online/ads/ad_init.h"

#include "engine/task/streams.h"
#include "framework/ads/ad_mgr.h"
#include "framework/ads/ad_revenue.h"
#include "framework/config/client_config_mgr.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/zt_event_type.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/ads/ad_milestones.h"
#include "platform/deploy_settings.h"
#include "platform/reporting/attribution_service.h"

namespace ZtGame {
namespace {

constexpr float kPulseSeconds = 15;

constexpr std::pair<AdMobUnit, std::string_view> kUnitIdSettings[] = {
    {AdMobUnit::DefaultBanner, "ads.banner_unit"},
    {AdMobUnit::DefaultRewarded, "ads.rewarded_unit"},
    {AdMobUnit::DefaultInterstitial, "ads.interstitial_unit"},
};

int RetryBudget() { return ClientConfigMgr::Instance().GetIntTryLoadAd(); }

void OnGetAdEarnedAction(const std::string& adapterClassName, const platform::AdValue& value) {
  // Micros are millionths of a currency unit, so 2,500,000 becomes 2.5. The division is done in
  // double and narrowed to float only at the end.
  const auto revenue = static_cast<float>(static_cast<double>(value.micros) / kMicrosPerUnit);
  Services::Get<platform::AttributionService>().ReportAdRevenue(
      {"Admob", value.currencyCode, revenue, adapterClassName});
}

}  // namespace

void AdInit::OnFirstFrame() {
  LogEventHelper::LogEvent("Europe_request");
  // The answer may come after this component has gone, which the Ref lets the callback detect.
  Services::Get<platform::AdNetwork>().UpdateConsent([self = Ref<AdInit>(this)](bool failed) {
    if (self) self->OnConsentUpdated(failed);
  });
}

void AdInit::OnConsentUpdated(bool failed) {
  LogEventHelper::LogEvent("Europe_response");
  if (failed) LogEventHelper::LogEvent("Europe_from_error");
  auto& network = Services::Get<platform::AdNetwork>();
  // A failed update or a missing form does not stop the ads. These cases go straight to
  // OnConsentEnd, and the form's callback ends there as well, with or without an error.
  if (failed || !network.IsConsentFormAvailable()) return OnConsentEnd();
  network.ShowConsentFormIfRequired([self = Ref<AdInit>(this)](bool formFailed) {
    if (formFailed) LogEventHelper::LogEvent("Europe_content_error");
    if (self) self->OnConsentEnd();
  });
}

void AdInit::InitAdmobAndLoadingAd() {
  Initialize();
  LogEventHelper::LogEvent("admob_sdk_init_start", {{"flow_seq", "01"}});
  // The listeners are attached by now, but no pulse or budget is set up after this return. Later
  // load events still do nothing, because each preload asks for the same lasting verdict.
  if (!AdExtention::CanShowAdInDevice()) return LogEventHelper::LogEvent("device_memory_is_lower");
  AdMgr::Instance().Initialize();
  RewardAdLoading();
  InterestAdLoading();
}

void AdInit::Initialize() {
  AdConfig& config = AdConfig::Instance();
  for (const auto& [unit, setting] : kUnitIdSettings) {
    // One setting fills both dictionaries, so the placement that AdFunnel reports is the unit id
    // itself. This has to happen before AdMgr::Initialize.
    config.AndroidAdmobPlacementDic[unit] = config.AndroidAdUnitIdDic[unit] = platform::Deploy().Text(setting);
  }
  AdMgr::DefaultInterstitialInstance().OnAdImpressionToEvent.Connect(this, OnFirebaseAdImpressionToEvent);
  AdMgr::DefaultRewardedInstance().OnAdImpressionToEvent.Connect(this, OnFirebaseAdImpressionToEvent);
  ZtEventCenter& events = ZtEventCenter::Instance();
  events.AddListener(ZtEventType::E_NOTIFY_CHANGE_SCENE, this, &AdInit::OnChangeToScene);
  events.AddListener(ZtBaseEventType::E_AD_ON_REWARD_EARNED, this, &OnGetAdEarnedAction);
  events.AddListener(ZtEventType::E_AD_INNER_ADMOB_INTERSTITIAL_PRELOADED, this, &AdInit::OnTriggerPreloadInterestAd);
  events.AddListener(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD, this, &AdInit::OnTriggerPreloadRewardAd);
}

void AdInit::RewardAdLoading() {
  KeepBudgetOf(AdMgr::DefaultRewardedInstance());
  AdMgr::DefaultRewardedInstance().OnAdLoadedError.Connect(this, &AdInit::OnAdmobRewardFailedToLoad);
  // This one pulse serves both slots, so interstitial retries depend on it too.
  EveryPeriod(this, kPulseSeconds, [this] { OnPulse(); });
}

// A failing interstitial keeps its budget, so it is tried until it loads.
void AdInit::InterestAdLoading() { KeepBudgetOf(AdMgr::DefaultInterstitialInstance()); }

void AdInit::KeepBudgetOf(AdMobBase& wrapper) {
  // try_emplace sets the budget only on the first request of a series. A retry raises the same
  // signal, and plain assignment would refill the budget each time, so the retries would never run
  // out.
  wrapper.OnAdRequest.Connect(this, [this](AdMobUnit unit) { preloadQueue_.try_emplace(unit, RetryBudget()); });
  wrapper.OnAdLoadedSuccess.Connect(this, [this](AdMobUnit unit, auto&, auto&) { preloadQueue_.erase(unit); });
}

// An entry with zero left does not count as retrying, though it stays in the map while the last
// try is under way.
bool AdInit::IsRetrying(AdMobUnit unit) const { return preloadQueue_.contains(unit) && preloadQueue_.at(unit) > 0; }

// A retry is paid for when it starts, so that a budget of three gives three of them after the first try.
void AdInit::OnPulse() {
  if (IsRetrying(AdMobUnit::DefaultInterstitial)) PreloadInterestAdOnce();
  // The budget shrinks only if a load really started. With 3 left, a pulse that finds a load still
  // running leaves 3, and the next one that starts a load leaves 2.
  if (IsRetrying(AdMobUnit::DefaultRewarded) && PreloadRewardAdOnce()) --preloadQueue_[AdMobUnit::DefaultRewarded];
}

void AdInit::OnAdmobRewardFailedToLoad(AdMobUnit unit, int) {
  // Runs after each failed try. With retries left the entry waits for the pulse; with none it is
  // removed, so that the next request begins with a full budget.
  if (!IsRetrying(unit)) preloadQueue_.erase(unit);
}

bool AdInit::PreloadRewardAdOnce() {
  AdMgr& ads = AdMgr::Instance();
  // The loading test keeps a slow request from being doubled by a pulse or an event.
  return AdExtention::CanShowAdInDevice() && !ads.IsInLoadingRewardAd(AdMobUnit::DefaultRewarded) &&
         ads.LoadRewardedAd(AdMobUnit::DefaultRewarded);
}

bool AdInit::PreloadInterestAdOnce() {
  // The level and no-ads rules are applied before loading, so no request is spent on an ad that
  // could not be shown. The weight is not asked here.
  return AdExtention::CanShowAdInDevice() && AdExtention::CanShowInterestialAd() &&
         AdMgr::Instance().LoadInterstitialAd(AdMobUnit::DefaultInterstitial);
}

void AdInit::OnTriggerPreloadRewardAd() {
  // While retries remain, the pulse does the work. Going on would refill the budget at each tap.
  if (IsRetrying(AdMobUnit::DefaultRewarded)) return;
  if (PreloadRewardAdOnce()) preloadQueue_[AdMobUnit::DefaultRewarded] = RetryBudget();
}

void AdInit::OnTriggerPreloadInterestAd() {
  // Sets no budget itself: the wrapper's request signal does that through KeepBudgetOf.
  if (!IsRetrying(AdMobUnit::DefaultInterstitial)) PreloadInterestAdOnce();
}

void AdInit::OnChangeToScene(const TransitionLoadingData& data) {
  // The banner belongs to the game scene alone, so a change to any other scene hides it.
  if (data.SceneName == EnumSceneName::GameScene) return AdExtention::ShowBannerAdInGame();
  AdMgr::Instance().HideBanner(AdMobUnit::DefaultBanner);
}

}  // namespace ZtGame
