#pragma once

#include "framework/ui/dialogs/framed_popups.h"
#include "game/prelude.h"

namespace ZtGame {

// A developer screen that shows, and lets one try, the interface components that no screen of the game uses.
class WidgetKitDialog : public Popup2Base {
 private:
  void OnFirstFrame() override;
  void OnOpenStart(bool) override {}
  void OnDestroyed(Action) override {}

  void Say(std::string_view key);
};

}  // namespace ZtGame
