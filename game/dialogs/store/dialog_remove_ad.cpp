/*
 * Puts a price button into a framed popup: `OnCreate` finds it and lets a purchase request close
 * the dialog, and `OnFirstFrame` binds the product.
 */
#include "game/dialogs/store/dialog_remove_ad.h"

#include "game/data/find_by.h"
#include "game/data/goods/promoted_remove_ad.h"
#include "game/data/goods/shop_manager.h"

namespace ZtGame {

void DialogRemoveAd::OnCreate() {
  Popup3Base::OnCreate();
  shopPriceButton_ = content_->At("PopupPriceButton").GetOrAdd<PopupShopPriceButton>();
  shopPriceButton_->OnTouchBuyBtnAction = [this] { Close(); };
}

void DialogRemoveAd::OnFirstFrame() {
  const ShopConig* row = FindBy(ShopManager::Instance().AllShopConfig(), &ShopConig::Type, EProductType::RemoveAd);
  // The button is bound even when the table has no such row.
  shopPriceButton_->BindData(row ? row->Iapid : "", OwnsNoAds());
}

}  // namespace ZtGame
