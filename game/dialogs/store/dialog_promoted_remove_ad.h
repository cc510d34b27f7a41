#pragma once

#include "framework/ui/dialogs/popup_base.h"
#include "game/data/goods/promoted_remove_ad.h"

namespace ZtGame {

// Sells the remove-ads product with its gift. It only presents a purchase; RemoveAdPurchase grants it.
class DialogPromotedRemoveAd : public Popup4Base {
 public:
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

 protected:
  void OnFirstFrame() override;

  Ref<Node> realDialogTrans_;

 private:
  void WireButtons();
  void ShowPrice();
  void ShowRewards();
  void Buy();
  Task<> OnPurchaseSucceed(std::string productId);

  JungleItemData jungleItemData_;
};

// The same offer with a longer description.
class DialogPromotedRemoveAdDetail : public DialogPromotedRemoveAd {
 private:
  void OnFirstFrame() override;
};

}  // namespace ZtGame
