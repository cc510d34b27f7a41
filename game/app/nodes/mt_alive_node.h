#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// Starts the action log, counts the running time for it and flushes it when the focus changes and at the end.
class MTAliveNode : public Component {
  void OnFirstFrame() override;
  void OnAppFocus(bool) override { SendMTActionLog(); }
  void OnTeardown() override { SendMTActionLog(); }
  void SendMTActionLog();

  int lifeTick_ = 0;  // periods since the last report
};

}  // namespace ZtGame
