#pragma once

#include "framework/ads/ad_wrappers.h"

namespace ZtFramework {

// The door to the ads. Whether one may be shown at all is the game's business.
class AdMgr : public Singleton<AdMgr> {
 public:
  // The verdict of the game's device check; once false it stays so.
  bool CanLoadAd = true;

  // Starts the network.
  void Initialize();

  static AdMobInterstitial& InterstitialInstance(AdMobUnit unit) { return AdMobInterstitial::GetInstance(unit); }
  static AdMobRewarded& RewardedInstance(AdMobUnit unit) { return AdMobRewarded::GetInstance(unit); }
  static AdMobBanner& BannerInstance(AdMobUnit unit) { return AdMobBanner::GetInstance(unit); }
  static AdMobInterstitial& DefaultInterstitialInstance() {
    return InterstitialInstance(AdMobUnit::DefaultInterstitial);
  }
  static AdMobRewarded& DefaultRewardedInstance() { return RewardedInstance(AdMobUnit::DefaultRewarded); }
  static AdMobBanner& DefaultBannerInstance() { return BannerInstance(AdMobUnit::DefaultBanner); }

  // The loads answer whether one was started.
  bool LoadInterstitialAd(AdMobUnit unit) { return InterstitialInstance(unit).LoadInterstitialAd(); }
  bool IsInterstitialLoaded(AdMobUnit unit) const { return InterstitialInstance(unit).IsInterstitialLoaded(); }
  bool IsInLoadingInterstitialAd(AdMobUnit unit) const {
    return InterstitialInstance(unit).LoadAdStatus == LoadStatus::Loading;
  }
  // Always calls back: at once with false when there is none to show.
  bool ShowInterstitialAd(AdMobUnit unit, AdCallback callback);

  bool LoadRewardedAd(AdMobUnit unit) { return RewardedInstance(unit).LoadRewardedAd(); }
  bool IsRewardedLoaded(AdMobUnit unit) const { return RewardedInstance(unit).IsRewardedLoaded(); }
  bool IsInLoadingRewardAd(AdMobUnit unit) const { return RewardedInstance(unit).LoadAdStatus == LoadStatus::Loading; }
  void ShowRewardedAd(AdMobUnit unit, AdCallback callback) {
    RewardedInstance(unit).ShowRewardedAd(std::move(callback));
  }

  // The banner always sits at the top.
  void ShowBanner(AdMobUnit unit) { ShowBannerView(unit); }
  void ShowBannerView(AdMobUnit unit) { BannerInstance(unit).ShowBannerView(); }
  void HideBannerView(AdMobUnit unit) { BannerInstance(unit).HideBannerView(); }
  // There is only the default banner to hide.
  void HideBanner(AdMobUnit) { HideBannerView(AdMobUnit::DefaultBanner); }
  bool IsBannerLoaded(AdMobUnit unit) const { return BannerInstance(unit).IsBannerLoaded(); }
  bool IsBannerShown(AdMobUnit unit) const { return BannerInstance(unit).IsBannerShown(); }
};

}  // namespace ZtFramework
