#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace ZtGame {

// The light-bulb button: it shows the bulbs left, switches automatic hints, and offers bulbs for an ad when empty.
class GameLightButtonFunction : public Component {
 public:
  void InitPage(int startCount, bool lightState);
  void UpdateUI(int count);
  // Blinks the switched-off bulb to suggest a hint.
  void PlayTipUseLight();
  void StopTipUseLight();

  // Gets the number of bulbs that an ad has earned.
  std::function<void(int)> ADRewardComplete;
  // Runs when the player switches the hints.
  Action onButtonClick;

 private:
  void OnClick();
  void ShowState(bool on);
  void ShowAd();

  int int_useCount = 0;
  bool on_ = false;
  Tween lightColor_;
};

}  // namespace ZtGame
