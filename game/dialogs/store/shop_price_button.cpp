/*
 * Draws one button as purchased, waiting or priced, and turns a click into a purchase request.
 * `BindData`, the first frame and the event of the store being ready all end in `UpdateUI`, which
 * works out the look from the stored product, the purchased flag and the store's state, so it can
 * be repeated at will.
 */
#include "game/dialogs/store/shop_price_button.h"

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "framework/events/zt_event_center.h"
#include "framework/purchases/iap_mgr.h"
#include "framework/ui/components/zt_custom_button.h"
#include "game/data/zt_event_type.h"
#include "game/online/ads/small_loading.h"

namespace ZtGame {

void ShopPriceButton::OnFirstFrame() {
  ZtEventCenter::Instance().AddListener(ZtBaseEventType::E_NOTIFY_GOOGLE_IAP_INITIALIZED, this,
                                        &ShopPriceButton::UpdateUI);
  // The store may have become ready before the listener existed, so the state is drawn now as
  // well.
  UpdateUI();
}

void ShopPriceButton::BindData(std::string iapId, bool purchased) {
  iapId_ = std::move(iapId);
  purchased_ = purchased;
  Signal<>& onClick = GetNode().Require<ZtCustomButton>().onClick;
  // Binding again would otherwise add a second connection, and one click would buy twice.
  onClick.Disconnect(this);
  onClick.Connect(this, &ShopPriceButton::OnBuyButtonClick);
  UpdateUI();
}

void ShopPriceButton::UpdateUI() {
  auto& image = GetNode().Require<Image>();
  auto& label = GetNode().At("RtkPrice").GetOrAdd<Text>();
  auto& spinner = GetNode().At("SmallLoading").GetOrAdd<SmallLoading>();
  const IAPMgr& store = IAPMgr::Instance();
  // A purchased product shows no price and so does not wait for the store.
  const bool waiting = !purchased_ && !store.IsInitialized();
  label.GetNode().SetActive(!waiting);
  waiting ? spinner.Open() : spinner.Close();
  if (waiting) return image.SetSprite(GetLoadingButtonSprite());

  image.SetSprite(purchased_ ? GetPurchasedButtonSprite() : GetNormalButtonSprite());
  label.SetStyle(purchased_ ? "button_grey" : "button_green");
  if (purchased_) return label.SetKey("shop_purchased");
  // While the store knows no price the label keeps its old text.
  if (const auto price = store.GetStoreItemPrice(iapId_)) label.SetText(*price);
}

void ShopPriceButton::OnBuyButtonClick() {
  if (purchased_)
    return ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_TIP, "Already purchased!", 0.0f, 80.0f);
  IAPMgr::Instance().BuyProductID(iapId_);
  // Runs when the request is out, not when the purchase has succeeded.
  OnBuyRequested();
}

}  // namespace ZtGame
