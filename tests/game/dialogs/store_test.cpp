/*
 * Buys the offer without ads through the real dialogs and a simulated store, and checks what is
 * granted, saved, shown and reported. Tests set up the store first, start the game at a named
 * screen and tap through buttons by path, ending on the store's own sheet to confirm or cancel.
 * Purchases finish over time, so results are read after stepping the clock or after a restart.
 */
#include <algorithm>

#include "engine/text/text.h"
#include "framework/events/zt_event_center.h"
#include "framework/purchases/iap_mgr.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/goods/promoted_remove_ad.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/store/shop_ad_pack.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ZtGame {
namespace {

constexpr int kWand = 3002;

class StoreTest : public tests::GameFixture {
 protected:
  // The product and its price have to be set before StartAt brings the store up.
  StoreTest() { Set(R"(store.products={"tovanji.remove_ads": "2.99"})"); }

  static void Tap(std::string_view path) {
    // Gives a dialog opened by the previous tap time to appear and accept touches.
    StepSeconds(0.5f);
    Node* node = World::Instance().FindActive(path);
    ASSERT_TRUE(node) << path;
    Click(*node);
  }
  static std::int64_t Wands() { return UserAssetMgr::Instance().GetAssetQuantity(kWand); }
};

TEST_F(StoreTest, APurchaseIsGrantedOnceWithBothOffersOpen) {
  StartAt("remove-ads-offer");
  const auto before = Wands();
  // The details dialog opens over the first offer, so two views hear of the same purchase. Five
  // wands, not ten, show that it is granted once, and both must close.
  for (const char* button : {"DetailsBtn", "DialogPromotedRemoveAdDetail/Dialog/btnBuy", "Sheet/Confirm"}) Tap(button);
  StepSeconds(6);
  EXPECT_EQ(Wands(), before + 5);
  EXPECT_FALSE(World::Instance().FindActive("btnBuy"));
}

TEST_F(StoreTest, APurchaseIsGrantedAndSavedWithNoOfferOpen) {
  StartAt("remove-ads");
  for (const char* button : {"PopupPriceButton", "Sheet/Confirm"}) Tap(button);
  // Restarts right after the confirmation, so the grant cannot depend on an open offer or on time
  // to finish.
  Restart();
  StartAt("home");
  EXPECT_TRUE(OwnsNoAds());
}

TEST_F(StoreTest, CancelledAndDeclinedPurchasesGrantNothing) {
  Set("store.outcome=decline");
  StartAt("remove-ads-offer");
  const auto before = Wands();
  // Cancels first and then lets the store decline. The second tap on the button also shows that it
  // works again after a cancel.
  for (const char* button : {"btnBuy", "Sheet/Cancel", "btnBuy", "Sheet/Confirm"}) Tap(button);
  StepSeconds(3);
  EXPECT_FALSE(OwnsNoAds());
  EXPECT_EQ(Wands(), before);
  EXPECT_TRUE(World::Instance().FindActive("btnBuy"));
}

TEST_F(StoreTest, ALatePriceAppearsWithoutReopening) {
  // The store answers only after 20 seconds: at 1 second the loading sign is up, at 21 the price
  // has replaced it in the same dialog.
  Set("store.start_seconds=20");
  StartAt("remove-ads-offer");
  StepSeconds(1);
  EXPECT_TRUE(World::Instance().FindActive("fakeloading"));
  StepSeconds(20);
  EXPECT_EQ(Ref<Node>(World::Instance().FindActive("btnBuy/text"))->Require<Text>().GetText(), "USD 2.99");
}

// The pack binds its button again after a purchase; a second binding must not make one tap buy twice.
TEST_F(StoreTest, APriceButtonBoundAgainBuysOnceAndABoughtOneOnlySaysSo) {
  StartAt("shop-panel");
  StepSeconds(10);  // Start-up has reported all of its own by then.
  auto& analytics = tests::RecordingAnalytics::Install();
  LogEventHelper::SetInited();
  auto& pack = Find("ShopAdPack")->Require<ShopAdPack>();
  std::vector<std::string> tips;
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_TIP, &pack,
                                        [&tips](std::string text, float, float) { tips.push_back(std::move(text)); });
  // Take empties the recorder, so each count covers only what was logged since the previous one.
  const auto purchaseCalls = [&analytics] { return std::ranges::count(analytics.Take(), "GoogleIAP_CallPurchase"); };
  constexpr std::string_view button = "ShopAdPack/Content/ImageBg1/PriceButton";

  // Called by hand while nothing is owned yet, which binds the button a second time but leaves it
  // for sale.
  pack.OnPurchaseSucceed();
  analytics.Take();
  Tap(button);
  EXPECT_EQ(purchaseCalls(), 1);
  Tap("Sheet/Confirm");
  StepSeconds(1);
  ASSERT_TRUE(OwnsNoAds());

  // Now the product is owned, so the same call turns the button into a label that only shows a
  // tip.
  pack.OnPurchaseSucceed();
  EXPECT_EQ(Ref<Node>(Find(button))->At<Text>("RtkPrice").GetText(), "Purchased");
  analytics.Take();
  Tap(button);
  StepSeconds(0.5f);
  EXPECT_EQ(purchaseCalls(), 0);
  EXPECT_EQ(tips, std::vector<std::string>{"Already purchased!"});
  EXPECT_FALSE(Find("Sheet/Confirm"));
}

TEST_F(StoreTest, AnOfferWithoutItsPackageIsNotOnSale) {
  // The store still knows the product, but its row points to goods 999, for which there is no
  // package, so the offer must be held back.
  WriteTable("goods_in_googlestore", R"([{"Id": 1, "Iapid": "tovanji.remove_ads", "Product": 999, "Type": 2}])");
  StartAt("home");
  StepSeconds(1);
  EXPECT_TRUE(IAPMgr::Instance().HasProduction("tovanji.remove_ads"));
  EXPECT_FALSE(IsRemoveAdOnSale());
}

}  // namespace
}  // namespace ZtGame
