#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "framework/ads/ad_config.h"
#include "game/prelude.h"

namespace ZtGame {

// Turns a button such as the template "WatchAdButton" into one that shows a rewarded ad. It keeps its children
// "loadingAd", "noWifi" and "useAd" in step with the ad while it is enabled.
class UseRewardAdComponent : public Component {
 public:
  // Runs after a completed ad; the owner grants the reward.
  Action OnRewardAdCallBack;

  void SetTitleWithKey(std::string_view localKey);
  void SetTitleWithMessage(std::string_view localMsg);
  // Removes every click listener of the button; when `touchable`, a click watches the ad.
  void SetButtonClick(bool touchable);
  void CheckAdStatus();
  void SetAdStatus(LoadStatus loadStatus);
  // Hides all three signs, also while disabled.
  void CloseAdStatus() { ShowOnly(""); }
  void OnWatchRewardAd();

 private:
  void OnFirstFrame() override;
  void OnStatusChanged(LoadStatus status);
  void ShowAdCallBack(bool success);
  void ShowOnly(std::string_view sign);
};

}  // namespace ZtGame
