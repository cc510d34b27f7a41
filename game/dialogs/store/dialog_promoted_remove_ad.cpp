/*
 * Presents the remove-ads offer, asks the store for it and closes when the purchase event names
 * its product. `OnFirstFrame` loads the offer before anything else reads it. `Buy` gets no result
 * back; success arrives later through `OnPurchaseSucceed`. The detail view inherits this whole
 * flow and can lie on top of the plain offer, so both may hear the same event.
 */
#include "game/dialogs/store/dialog_promoted_remove_ad.h"

#include "engine/task/streams.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/events/zt_event_center.h"
#include "framework/purchases/iap_mgr.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/ids/goods_ids.h"
#include "game/dialogs/animation/animation_mobo_manager.h"

namespace ZtGame {
namespace {

constexpr float kLingerSeconds = 1;

}  // namespace

void DialogPromotedRemoveAd::OnFirstFrame() {
  realDialogTrans_ = GetNode().At("Dialog");
  realDialogTrans_->At<Text>("Common_Pop_Title/TitleText").SetKey("shop_removead");
  jungleItemData_ = GetPromotedRemoveAd();
  WireButtons();
  // Has to follow the loading of the offer, because `ShowPrice` reads its product id. The new
  // value is ignored since `ShowPrice` asks for it itself.
  Watch(this, IsRemoveAdOnSale, [this](bool) { ShowPrice(); });
  ShowRewards();
  ZtEventCenter::Instance().AddListener(ZtBaseEventType::E_NOTIFY_PURCHASE_SUCCEED, this,
                                        &DialogPromotedRemoveAd::OnPurchaseSucceed);
}

void DialogPromotedRemoveAd::WireButtons() {
  realDialogTrans_->At<Button>("CloseButton").onClick.Connect(this, &PopupBase::OnCloseClick);
  realDialogTrans_->At<Button>("btnBuy").onClick.Connect(this, &DialogPromotedRemoveAd::Buy);
  // The details button is optional, so a layout without it still works.
  if (auto* details = realDialogTrans_->Find<Button>("DetailsBtn")) {
    details->onClick.Connect(this, [] { PopupMgr::Instance().Open<DialogPromotedRemoveAdDetail>(); });
  }
}

// Shows either the buy button or the loading sign, never both. An unknown price leaves the
// button's text empty.
void DialogPromotedRemoveAd::ShowPrice() {
  const bool onSale = IsRemoveAdOnSale();
  realDialogTrans_->At("btnBuy").SetActive(onSale);
  realDialogTrans_->At("fakeloading").SetActive(!onSale);
  const auto price = IAPMgr::Instance().GetStoreItemPrice(jungleItemData_.Iapid);
  realDialogTrans_->At<Text>("btnBuy/text").SetText(price.value_or(""));
}

void DialogPromotedRemoveAd::ShowRewards() {
  Node* items = realDialogTrans_->Find("ItemBg");
  if (!items || !jungleItemData_.Rewards) return;
  items->SetActive(true);
  int place = 0;
  for (const RewardItemCfg& reward : *jungleItemData_.Rewards) {
    // The ad removal itself takes no place. A list of `NoAd`, two of A and three of B puts 2 into
    // Item1 and 3 into Item2.
    if (reward.GoodsId == GoodsIDs::NoAd) continue;
    auto* count = items->Find<Text>(fmt::format("Item{}/Battle_PropState_NoBg/Text", ++place));
    // Rewards beyond the last place in the layout are not listed.
    if (!count) break;
    count->SetText(std::to_string(reward.Num));
  }
}

void DialogPromotedRemoveAd::Buy() {
  IAPMgr::Instance().BuyProductID(jungleItemData_.Iapid);
  LogEventHelper::LogEvent("removead_click");
}

Task<> DialogPromotedRemoveAd::OnPurchaseSucceed(std::string productId) {
  // The event is sent for other products too, so the id decides whether this offer is meant.
  if (productId != jungleItemData_.Iapid || !jungleItemData_.Rewards) co_return;
  // An offer that lies under its own detail view leaves the show to that.
  if (PopupMgr::Instance().Top(GetPopupGrade()) == this) {
    // The dialog stays open during the show, and a second tap must not ask the store again.
    realDialogTrans_->At<Button>("btnBuy").SetInteractable(false);
    co_await AnimationMoboManager::Instance().PlayCollectionItemWithoutFlying(
        realDialogTrans_->At("animationContainer"), *jungleItemData_.Rewards);
    co_await Delay(kLingerSeconds);
  }
  // Reached at once by a covered offer and after the show by the one on top, so both close.
  Close();
}

// The base has to run first because it sets `realDialogTrans_`.
void DialogPromotedRemoveAdDetail::OnFirstFrame() {
  DialogPromotedRemoveAd::OnFirstFrame();
  if (auto* text = realDialogTrans_->Find<Text>("RemoveAds_RewardBg/TextPro")) text->SetKey("shop_removeads_des");
}

}  // namespace ZtGame
