#pragma once

#include "game/data/config/goods_config.h"
#include "game/dialogs/store/shop_price_button.h"

namespace ZtGame {

// The shop's panel for the remove-ads product. Its free-coin offer is only shown.
class ShopAdPack : public Component {
 public:
  void BindData(const ShopConig& item);
  void OnPurchaseSucceed();

 private:
  void OnCreate() override;

  Ref<ShopPriceButton> shopPriceButton_;
  ShopConig jShopConfigItem_;
};

}  // namespace ZtGame
