/*
 * Declares stateless functions that report an ad's life, from the request and the tap to the
 * reward and revenue. The caller hands in the facts about the ad, while level and placement are
 * looked up during the call.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/ads/ad_config.h"
#include "game/prelude.h"

// Analytics for each step of an ad's life, shaped like the wrappers' hooks and the ad events.
// The game attaches none of them.
namespace ZtGame::AdFunnel {

using Text = const std::string&;

// Gives "Banner", "Rewarded" or "Interstitial", and an empty text for a value outside the enum.
std::string GetAdFormat(AdMobUnit unit);

// Logs only the marks that the slot reports, and ignores others without an error.
void OnTriggerTouchAdBtn(Text eventName, AdMobUnit unit);
void OnFirebaseEventAdmobRequest(AdMobUnit unit);
void OnFirebaseEventAdmobLoadSuccess(AdMobUnit unit, Text source, Text response);
void OnFirebaseEventAdmobLoadFailed(AdMobUnit unit, int code);
void OnFirebaseEventAdmobShow(AdMobUnit unit, Text source, Text response, float value, Text currency, int code);
void OnFirebaseEventCloseAdmobAd(AdMobUnit unit, Text source, Text response, float seconds);
void OnFirebaseEventAdClick(AdMobUnit unit, Text source, Text response);
void OnFirebaseEventAdmobEarn(AdMobUnit unit, Text source, Text response, float value, Text currency);
void OnFirebaseAdImpressionRevenueEvent(AdMobUnit unit, Text network, double value, Text currency);
void OnFirebaseAdImpressionRevenue(AdMobUnit unit, Text network, float value, Text currency);
void OnAdmobRewardLoaded(AdMobUnit unit, std::int64_t latencyMilliseconds);
// Takes seconds, whereas the hook for a successful load takes milliseconds.
void OnAdmobRewardFailedToLoad(AdMobUnit unit, float seconds);
void OnBannerAdOpen(AdMobUnit unit, Text source, Text response, float value, Text currency, int code);

}  // namespace ZtGame::AdFunnel
