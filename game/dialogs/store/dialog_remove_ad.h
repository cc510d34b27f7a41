#pragma once

#include "framework/ui/dialogs/framed_popups.h"
#include "game/dialogs/store/shop_price_button.h"

namespace ZtGame {

// Says what the remove-ads product does and sells it. It closes as soon as the store has been asked.
class DialogRemoveAd : public Popup3Base {
 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<PopupShopPriceButton> shopPriceButton_;
};

}  // namespace ZtGame
