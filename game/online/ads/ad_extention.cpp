/*
 * Decides whether a banner, interstitial or rewarded ad may be shown now, and passes the request
 * on to AdMgr. Each way of showing an ad asks for device memory first and then applies the rules
 * of its own format. Interstitials also spend the saved weight, and a tap on a rewarded offer that
 * finds no ad posts an event asking for a load.
 */
#include "game/online/ads/ad_extention.h"

#include "engine/core/log.h"
#include "framework/ads/ad_mgr.h"
#include "framework/config/client_config_mgr.h"
#include "framework/events/zt_event_center.h"
#include "game/data/goods/promoted_remove_ad.h"
#include "game/data/map/feature_data_manager.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/zt_event_type.h"
#include "game/online/ads/ad_business_data.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "platform/device.h"

namespace ZtGame::AdExtention {
namespace {

constexpr int kDefaultMemoryLimitMegabytes = 200;
constexpr std::int64_t kBytesPerMegabyte = 1 << 20;
constexpr int kDefaultFirstInterstitialLevel = 5;

// Wraps a callback so that it does nothing once the owner is over. An empty callback is accepted
// too, so the code below can call the result without a test.
AdCallback TiedTo(Lifetime owner, AdCallback callback) {
  return [owner = std::move(owner), callback = std::move(callback)](bool outcome) {
    if (callback && !owner.IsOver()) callback(outcome);
  };
}

void ShowTip(std::string_view key) {
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_TIP, key, 200.0f, 0.0f);
}

}  // namespace

bool CanShowAdInDevice() {
  // A reference, so the verdict is written back into AdMgr's own flag. Once it is false the next
  // line returns before memory is measured again.
  bool& verdict = AdMgr::Instance().CanLoadAd;
  if (!verdict) return false;
  const int limit =
      ClientConfigMgr::Instance().GetIntValueWithKey("device_memory_limits", kDefaultMemoryLimitMegabytes);
  // The constant is 64 bits wide, which keeps the product from overflowing: the default 200 gives
  // 209,715,200 bytes, and a limit of 4096 would not fit in 32 bits.
  return verdict = platform::ThisDevice().AvailableMemory() >= limit * kBytesPerMegabyte;
}

bool CanShowBanner() {
  return FeatureDataManager::Instance().IsFeatureUnlock(EnumFeatureKey::Banner) && !OwnsNoAds() &&
         Services::Get<platform::AdNetwork>().Serves(platform::AdFormat::Banner);
}

void ShowBannerAdInGame() {
  if (CanShowAdInDevice() && CanShowBanner()) AdMgr::Instance().ShowBanner(AdMobUnit::DefaultBanner);
}

bool CanShowInterestialAd() {
  const int firstLevel = ClientConfigMgr::Instance().GetIntValueWithKey("interstitial", kDefaultFirstInterstitialLevel);
  return GameMapDataManager::Instance().GetCurrentPlayingLevel() >= firstLevel && !OwnsNoAds();
}

void ShowInterstitialAdInGame(AdInterstitialShowScenes scene, std::string_view param, Lifetime owner,
                              AdCallback callback) {
  // Wrapped before the first test, so that a refusal also respects the owner.
  callback = TiedTo(std::move(owner), std::move(callback));
  if (!CanShowAdInDevice() || !CanShowInterestialAd() || !InterstitialAdBusinessData::Instance().CanShowAd()) {
    return callback(false);
  }
  Log::Debug("interstitial for {} (placement {})", param, static_cast<int>(scene));
  AdMgr::Instance().ShowInterstitialAd(AdMobUnit::DefaultInterstitial, [callback](bool shown) {
    if (shown) {
      // The weight is paid and the view reported even if the owner has gone meanwhile, since only
      // the caller's callback is tied to it. Paying first also means that the callback sees the
      // lowered weight.
      InterstitialAdBusinessData::Instance().OnInterstitialShow();
      GameBuryingPointManager::Instance().MTInterstitialAd();
    }
    callback(shown);
  });
}

bool CanUseRewardAd() { return AdMgr::Instance().IsRewardedLoaded(AdMobUnit::DefaultRewarded); }

void ShowRewardedAdInGame(int scene, Lifetime owner, AdCallback callback) {
  callback = TiedTo(std::move(owner), std::move(callback));
  // Neither the weight nor OwnsNoAds is asked here, unlike for interstitials.
  if (!CanShowAdInDevice() || !CanUseRewardAd()) return callback(false);
  Log::Debug("rewarded ad for placement {}", scene);
  AdMgr::Instance().ShowRewardedAd(AdMobUnit::DefaultRewarded, std::move(callback));
}

void MarkFunnel(std::string_view step) {
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_BEFORE_TRIGGER_AD, step, AdMobUnit::DefaultRewarded);
}

bool IsOffline() { return platform::ThisDevice().InternetReachability == platform::Reachability::NotReachable; }

bool CheckRewardedAdReady() {
  if (IsOffline()) {
    ShowTip("tip_connect_net");
    return false;
  }
  // Marked after the offline test and before the loaded test, so the funnel counts a tap that
  // finds no ad but not one made offline.
  MarkFunnel(kProceededToWatch);
  if (CanUseRewardAd()) return true;
  ShowTip("loading_ad");
  // AdInit listens for this event and starts a load unless retries are already under way. The
  // answer is still false, so the player has to tap again.
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD);
  return false;
}

}  // namespace ZtGame::AdExtention
