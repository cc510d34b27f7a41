#pragma once

#include <cstdint>

#include "engine/core/singleton.h"
#include "game/prelude.h"

namespace ZtGame {

// The saved weight that alone paces interstitials: level ends raise it and each ad shown lowers it.
class InterstitialAdBusinessData : public Singleton<InterstitialAdBusinessData> {
 public:
  static constexpr int kWeightOfOneAd = 100;

  int GetAdWeight() const;
  void AddWeight(int weight);
  void OnInterstitialShow() { AddWeight(-kWeightOfOneAd); }
  bool CanShowAd() const { return GetAdWeight() >= kWeightOfOneAd; }
  bool NeedToShowAd() const { return CanShowAd(); }
  bool NeedToLoadAd() const { return CanShowAd(); }
};

// The saved statistics of rewarded ads.
class RewardAdBusinessData : public Singleton<RewardAdBusinessData> {
 public:
  void SaveTouch();
  bool IsTouchRewardAd() const;
  // Ignores a duration of 0 or less.
  void SaveTime(std::int64_t milliseconds);
  // In seconds; -1 before the first timed view.
  float GetAverageTime() const;
};

}  // namespace ZtGame
