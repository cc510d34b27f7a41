#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// Ties the data managers to the life of the app: starts them, saves on pause and at the end, and turns the lobby's
// requests into level entries.
class OtherAliveNode : public Component {
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;
  void OnTeardown() override;

  void RegisterEventListener();
  void StartLocalNotification();
};

}  // namespace ZtGame
