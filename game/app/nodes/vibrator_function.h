#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// Gives a short vibration on E_NOTIFY_GAME_VIBRATOR while the player has vibration switched on.
class VibratorFunction : public Component {
  void OnFirstFrame() override;
  void OnVibratorChange();
  void Vibrator();

  bool switchedOn_ = true;
};

}  // namespace ZtGame
