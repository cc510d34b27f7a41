/*
 * Passes one shop row's product id to a price button, together with whether the player owns the ad
 * removal. `BindData` keeps the row and then runs `OnPurchaseSucceed`, which asks for the
 * ownership again, so the first display and a later refresh share one path.
 */
#include "game/dialogs/store/shop_ad_pack.h"

#include "framework/ui/dialogs/popup_mgr.h"
#include "framework/ui/text/number_text.h"
#include "game/data/goods/promoted_remove_ad.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/dialogs/store/dialog_remove_ad.h"

namespace ZtGame {

void ShopAdPack::OnCreate() {
  const Node& content = GetNode().At("Content");
  shopPriceButton_ = content.At("ImageBg1/PriceButton").GetOrAdd<ShopPriceButton>();
  content.At("ImageBg2/CoinItem/RtkNumber").GetOrAdd<NumberText>();
  content.At<Button>("ImageBg1/ImageInfo").onClick.Connect(this, [] { PopupMgr::Instance().Open<DialogRemoveAd>(); });
  UserCacheMgr::Instance().CheckAndResetShopFreeCoinCount();
}

void ShopAdPack::BindData(const ShopConig& item) {
  jShopConfigItem_ = item;
  OnPurchaseSucceed();
}

void ShopAdPack::OnPurchaseSucceed() { shopPriceButton_->BindData(jShopConfigItem_.Iapid, OwnsNoAds()); }

}  // namespace ZtGame
