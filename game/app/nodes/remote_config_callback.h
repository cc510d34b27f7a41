#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// Stores and reports what the remote configuration says, once it has arrived.
class RemoteConfigCallback : public Component {
  void OnFirstFrame() override;
};

}  // namespace ZtGame
