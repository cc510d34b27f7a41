#pragma once

#include <map>
#include <string>

#include "engine/core/singleton.h"
#include "framework/prelude.h"

namespace ZtFramework {

// The three ad slots.
enum class AdMobUnit { DefaultBanner, DefaultRewarded, DefaultInterstitial };

enum class LoadStatus { None, Loading, Loaded, Shown, Failed };

// The ids of each slot: the debug ones until the game's ad start-up replaces them.
struct AdConfig : Singleton<AdConfig> {
  static constexpr char BannerAdDebugUnitId[] = "debug/banner";
  static constexpr char InterstitialDebugUnitId[] = "debug/interstitial";
  static constexpr char RewardDebugUnitId[] = "debug/rewarded";

  std::map<AdMobUnit, std::string> AndroidAdUnitIdDic{{AdMobUnit::DefaultBanner, BannerAdDebugUnitId},
                                                      {AdMobUnit::DefaultRewarded, RewardDebugUnitId},
                                                      {AdMobUnit::DefaultInterstitial, InterstitialDebugUnitId}};
  // What analytics report as the placement.
  std::map<AdMobUnit, std::string> AndroidAdmobPlacementDic = AndroidAdUnitIdDic;
};

}  // namespace ZtFramework
