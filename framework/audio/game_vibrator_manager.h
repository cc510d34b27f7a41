#pragma once

#include "engine/core/singleton.h"
#include "framework/prelude.h"

namespace ZtFramework {

// The game's haptic feedback.
class GameVibratorManager : public Singleton<GameVibratorManager> {
 public:
  // The settings key of the vibration switch.
  static constexpr char kSettingKey[] = "key_setting_hint";

  GameVibratorManager();

  void EnableVibrator(bool enable);
  void OnVibrateForClick();
  void OnVibrateForSelectTile();
  void OnVibrateForMatchSuccess();

  // These moments have no haptic.
  void OnVibrateForGameSuccess() {}
  void OnVibrateForUseProp() {}
  void OnVibrateForGameFail() {}
};

}  // namespace ZtFramework
