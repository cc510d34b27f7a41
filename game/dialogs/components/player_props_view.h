#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

// Shows the child named after a prop's id for each prop that the player holds.
class PlayerPropsView : public Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace ZtGame
