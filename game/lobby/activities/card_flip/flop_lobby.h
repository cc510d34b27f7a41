#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// The card-flip lobby. Nothing in play leads here yet; its one way out goes back to the home lobby.
class FlopLobby : public Component {
 private:
  void OnFirstFrame() override;
  static void OnBackHome();
};

}  // namespace ZtGame
