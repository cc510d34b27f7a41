/*
 * Makes the shop panel's component known to templates and adds developer screens that open the
 * store's dialogs or build the panel. The registration has to come before the panel is
 * instantiated, because `ShowShopPanel` looks up the `ShopAdPack` on the finished screen.
 */
#include "game/dialogs/store/store_screens.h"

#include "engine/templates/component_registry.h"
#include "engine/templates/templates.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/dev_screens.h"
#include "game/data/goods/shop_manager.h"
#include "game/dialogs/store/dialog_promoted_remove_ad.h"
#include "game/dialogs/store/dialog_remove_ad.h"
#include "game/dialogs/store/shop_ad_pack.h"
#include "game/online/ads/use_reward_ad_component.h"

namespace ZtGame {
namespace {

void ShowShopPanel() {
  Node& screen = Instantiate("ShopPanelScreen", World::Instance().Scene());
  // The connection belongs to the screen that it destroys, so the captured reference stays valid
  // for as long as it is used.
  screen.At<Button>("Close").onClick.Connect(screen, [&screen] { screen.Destroy(); });
  // Takes the first row whatever its type, so the table must not be empty.
  screen.At<ShopAdPack>("ShopAdPack").BindData(ShopManager::Instance().AllShopConfig().front());
  screen.At("WatchAd").Add<UseRewardAdComponent>().SetButtonClick(true);
}

}  // namespace

void RegisterStoreScreens() {
  ComponentRegistry::Instance().Add<ShopAdPack>();
  DevScreens& screens = DevScreens::Instance();
  screens.Add("remove-ads-offer", [] { PopupMgr::Instance().Open<DialogPromotedRemoveAd>(); });
  screens.Add("remove-ads", [] { PopupMgr::Instance().Open<DialogRemoveAd>(); });
  screens.Add("shop-panel", ShowShopPanel);
}

}  // namespace ZtGame
