#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

// Shows the store's price of one product and buys it. It waits with a spinner until the store is ready.
class ShopPriceButton : public Component {
 public:
  void BindData(std::string iapId, bool purchased);

 protected:
  virtual std::string_view GetNormalButtonSprite() const { return "shop_button"; }
  virtual std::string_view GetLoadingButtonSprite() const { return "shop_button003"; }
  virtual std::string_view GetPurchasedButtonSprite() const { return "shop_button003"; }
  virtual void OnBuyRequested() {}

 private:
  void OnFirstFrame() override;
  void OnBuyButtonClick();
  void UpdateUI();

  std::string iapId_;
  bool purchased_ = false;
};

// The form used inside dialogs.
class PopupShopPriceButton : public ShopPriceButton {
 public:
  // Runs after the store has been asked.
  Action OnTouchBuyBtnAction;

 private:
  std::string_view GetNormalButtonSprite() const override { return "popup_button_001"; }
  std::string_view GetLoadingButtonSprite() const override { return "popup_button_007"; }
  std::string_view GetPurchasedButtonSprite() const override { return "popup_button_007"; }
  void OnBuyRequested() override {
    if (OnTouchBuyBtnAction) OnTouchBuyBtnAction();
  }
};

}  // namespace ZtGame
