#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "game/prelude.h"

namespace ZtGame {

// Offers the shop's products to the store once the services core is up.
class InitIAPNode : public Component {
  void OnFirstFrame() override { StartPurchases().Forget(); }
  Task<> StartPurchases();
};

}  // namespace ZtGame
