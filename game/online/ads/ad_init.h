#pragma once

#include <map>

#include "engine/scene/component.h"
#include "framework/ads/ad_mob_base.h"
#include "game/data/event_payloads.h"
#include "game/prelude.h"

namespace ZtGame {

// Brings ads up after the consent service has answered, and keeps them supplied. Nothing is loaded until the game asks
// by an event; a failed load is tried again at a slow pulse. There is one for the whole run.
class AdInit : public Component {
 public:
  void OnConsentEnd() { InitAdmobAndLoadingAd(); }

 private:
  void OnFirstFrame() override;
  void OnConsentUpdated(bool failed);
  void InitAdmobAndLoadingAd();
  void Initialize();
  void RewardAdLoading();
  void InterestAdLoading();
  void KeepBudgetOf(AdMobBase& wrapper);

  void OnPulse();
  // These answer whether a load was started.
  bool PreloadRewardAdOnce();
  bool PreloadInterestAdOnce();
  bool IsRetrying(AdMobUnit unit) const;
  void OnTriggerPreloadRewardAd();
  void OnTriggerPreloadInterestAd();
  void OnAdmobRewardFailedToLoad(AdMobUnit unit, int errorCode);
  void OnChangeToScene(const TransitionLoadingData& data);

  // The retries left to each slot that is waiting for an ad.
  std::map<AdMobUnit, int> preloadQueue_;
};

}  // namespace ZtGame
