#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// Keeps one reminder to play outstanding, for the next 18:00.
class LocalNotificationManager : public Component {
  void OnFirstFrame() override;
  void OnAppFocus(bool focused) override;
  void Start();
};

}  // namespace ZtGame
