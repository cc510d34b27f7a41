#pragma once

#include <functional>
#include <string_view>

#include "engine/core/lifetime.h"
#include "framework/ads/ad_config.h"
#include "game/prelude.h"

namespace ZtGame {

enum class AdInterstitialShowScenes { None, GameOver, GameSetting, GameProgress, GameNext, GameMap };

enum class AdRewardedShowScenes {
  None,
  FreeLive,
  FreeCoinShorten,
  FreeCoinExtend,
  PopFreeCoin,
  PlayChallengeLevel,
  WatchAdToPlayChallenge,
  WatchAdToGetDailyBonus,
  WatchAdToGetHeart,
  WatchAdToGetPropSaveFish,
  WatchAdToGetLightCount,
};

enum class AdRewardedLoadScenes { None, Lobby };

// The rules for when an ad may be shown. A callback is dropped when its `owner` has gone by the time the ad ends.
namespace AdExtention {

// False for the rest of the run once the device has been found short of memory.
bool CanShowAdInDevice();

// False also when the network has no banners at all, so that a level keeps no empty band for one.
bool CanShowBanner();
void ShowBannerAdInGame();

bool CanShowInterestialAd();
// Always calls back, with whether an ad was shown; before it returns when none is. `param` names the moment in the log.
void ShowInterstitialAdInGame(AdInterstitialShowScenes scene, std::string_view param, Lifetime owner,
                              std::function<void(bool shown)> callback);

// Whether a rewarded ad is loaded.
bool CanUseRewardAd();
// Calls back true with the reward, and false at once when no ad can be shown. An ad that the player closes early calls
// nothing, so the caller must stay usable. `scene` is the number of the placement, for the log.
void ShowRewardedAdInGame(int scene, Lifetime owner, std::function<void(bool rewarded)> callback);
template <class Scene>
  requires std::is_enum_v<Scene>
void ShowRewardedAdInGame(Scene scene, Lifetime owner, std::function<void(bool rewarded)> callback) {
  ShowRewardedAdInGame(static_cast<int>(scene), std::move(owner), std::move(callback));
}

// The steps of the rewarded-ad funnel that placements mark.
inline constexpr char kReachedAdPage[] = "admob_reach_ad_page";
inline constexpr char kEnteredScene[] = "admob_enter_scene";
inline constexpr char kProceededToWatch[] = "admob_proceed_to_watch";
void MarkFunnel(std::string_view step);

bool IsOffline();
// What a tap on an ad offer does first. When the player is offline or no ad is loaded it says so in a toast, asks for
// a load if that could help, and answers false.
bool CheckRewardedAdReady();

}  // namespace AdExtention
}  // namespace ZtGame
