#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace ZtGame {

// Grants the remove-ads offer when the store reports its purchase. It lives as long as the game, so the goods arrive
// exactly once whichever dialogs are open.
class RemoveAdPurchase : public Component {
 private:
  void OnCreate() override;
  void ClaimRemoveAdTreasureBox(const std::string& productId);
};

}  // namespace ZtGame
