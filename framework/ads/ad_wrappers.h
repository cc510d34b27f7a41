#pragma once

#include "framework/ads/ad_mob_base.h"

namespace ZtFramework {

using AdCallback = std::function<void(bool)>;

class AdMobInterstitial : public AdMobBase {
 public:
  using AdMobBase::AdMobBase;
  static AdMobInterstitial& GetInstance(AdMobUnit unit) { return InstanceFor<AdMobInterstitial>(unit); }

  LoadStatus LoadAdStatus = LoadStatus::None;

  // True when a load was started.
  bool LoadInterstitialAd();
  bool IsInterstitialLoaded() const { return CanShow(); }
  // False, without a callback, when there is none to show. Otherwise it calls back when the ad has closed (true) or
  // has failed to show.
  bool ShowInterstitialAd(AdCallback callback);
  void DestroyAd();

 private:
  void OnAdLoad(int errorCode);

  bool onScreen_ = false;
};

class AdMobRewarded : public AdMobBase {
 public:
  using AdMobBase::AdMobBase;
  static AdMobRewarded& GetInstance(AdMobUnit unit) { return InstanceFor<AdMobRewarded>(unit); }

  LoadStatus LoadAdStatus = LoadStatus::None;

  // True when a load was started.
  bool LoadRewardedAd();
  bool IsRewardedLoaded() const { return CanShow(); }
  // Calls back true with the reward, and false at once when none is loaded. An ad that is closed early, or that fails
  // to show, calls nothing.
  void ShowRewardedAd(AdCallback callback);

 private:
  void OnAdLoad();
  void OnAdLoadFailed(int errorCode);

  // A click frees the slot for the next load while this one is still on screen.
  std::shared_ptr<platform::Ad> shownAd_;
  platform::DateTime loadingStartTime_;
};

// The strip at the top of the screen.
class AdMobBanner : public AdMobBase {
 public:
  using AdMobBase::AdMobBase;
  static AdMobBanner& GetInstance(AdMobUnit unit) { return InstanceFor<AdMobBanner>(unit); }

  // Replaces the banner with a new one, which appears when it has loaded.
  void ShowBannerView();
  void HideBannerView();
  bool IsBannerShown() const { return shown_; }
  // The banner's load is not followed, so this is never true.
  bool IsBannerLoaded() const { return false; }

 private:
  bool shown_ = false;
};

}  // namespace ZtFramework
