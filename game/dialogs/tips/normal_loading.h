#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

// The waiting overlay, shown and hidden by the waiting events. It has no close button and ignores their arguments.
class NormalLoading : public Component {
 public:
  void ShowWaiting() { GetNode().SetActive(true); }
  void HideWaiting() { GetNode().SetActive(false); }

 private:
  void OnFirstFrame() override;
};

}  // namespace ZtGame
