// Checks the shipped tables against what the code relies on.
#include <gtest/gtest.h>

#include <boost/describe/enum_from_string.hpp>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/content_files.h"
#include "framework/config/client_config_mgr.h"
#include "game/data/config/configs.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/config/table_rows.h"
#include "game/data/goods/shop_manager.h"
#include "game/data/ids/const.h"
#include "game/data/ids/goods_ids.h"
#include "tests/support/player_fixture.h"

namespace ZtGame {
namespace {

using nlohmann::json;
using GoodsTablesTest = tests::PlayerFixture;

// Keeps goods and packages apart, as one number can be a good in one list and a reward package in
// another. The sets drop repeats, so a missing id is reported once per table.
struct References {
  std::set<int> goods;
  std::set<int> packages;
};

// Gathers the goods and reward packages named anywhere in a table. `list` is the key under which `value` stands.
void Gather(const json& value, const std::string& list, References& found) {
  // An array hands its own key down to its elements, so "GoodsIds": [3001, 3002] records both
  // numbers as goods.
  if (value.is_array()) {
    for (const json& element : value) Gather(element, list, found);
  } else if (value.is_object()) {
    // Entries under DropIds hold package ids in their GoodsId. Passing them on as DropId makes
    // {"DropIds": [{"GoodsId": 7}]} record package 7, not good 7.
    for (const auto& [key, member] : value.items())
      Gather(member, key == "GoodsId" && list == "DropIds" ? "DropId" : key, found);
  } else if (value.is_number_integer() && value > 0) {
    // Only whole numbers above zero get here, so a blank entry of 0 needs no row.
    if (list == "GoodsId" || list == "GoodsIds" || list == "FoodId" || list == "FromEggId" || list == "FishType")
      found.goods.insert(value.get<int>());
    if (list == "DropId" || list == "RewardId" || list == "Product") found.packages.insert(value.get<int>());
  }
}

TEST_F(GoodsTablesTest, EveryGoodAndPackageThatATableNamesHasARow) {
  // Shows that the loops met some goods. Otherwise an empty file list or renamed keys would let
  // the test pass with nothing checked.
  size_t checked = 0;
  for (const std::filesystem::path& table : ContentFiles::List("tables", ".json")) {
    References named;
    Gather(json::parse(engine::ReadFile(table).value()), "", named);
    for (const int id : named.goods) EXPECT_TRUE(GoodsMgr::Instance().GetGoodsItemById(id)) << table << ": good " << id;
    for (const int id : named.packages)
      EXPECT_TRUE(GameCommonConfigMgr::Instance().GetRewardInfoById(id)) << table << ": package " << id;
    checked += named.goods.size();
  }
  EXPECT_GT(checked, 0u);
  // Looked up by number, so the row must exist even if no table names it.
  EXPECT_TRUE(GameCommonConfigMgr::Instance().GetRewardInfoById(80)) << "the pet supplement";
}

TEST_F(GoodsTablesTest, EveryGoodHasOneRowAndBakedIcons) {
  const json sprites = json::parse(ContentFiles::Read("sprites.json").value()).at("sprites");
  std::set<int> ids;
  for (const GoodsConfig& good : GoodsMgr::Instance().GoodsItems()) {
    // A second row with the same id makes the insert report false.
    EXPECT_TRUE(ids.insert(good.Id).second) << good.Id;
    EXPECT_GT(good.GoodsRatio, 0) << good.Id;
    for (const std::string& icon : {good.Image1, good.Image2}) EXPECT_TRUE(sprites.contains(icon)) << icon;
  }
  using enum PropAdRewardEnum;
  for (const auto prop : {Default, PropUndo, PropMatch, PropRefresh, SaveFishHeart}) {
    EXPECT_TRUE(sprites.contains(Const::GamePropIcons(prop))) << EnumName(prop);
  }
}

TEST_F(GoodsTablesTest, ANewPlayerHasPropsAndCanBuyTheEndOfAds) {
  for (const int prop : {GoodsIDs::GourGlassId, GoodsIDs::MagicWandId, GoodsIDs::DiceId, GoodsIDs::LightId}) {
    EXPECT_EQ(Assets().GetAssetQuantity(prop), 3) << prop;
  }
  EXPECT_EQ(Assets().GetAssetQuantity(GoodsIDs::NoAd), 0);

  const ShopConig& offer = ShopManager::Instance().AllShopConfig().front();
  EXPECT_EQ(offer.Id, 1);
  EXPECT_EQ(offer.Type, EProductType::RemoveAd);
  // Product is a package id, so the purchase is played out by granting that package's rewards.
  UserAssetMgrExd::AddItemsWithQuality(*GameCommonConfigMgr::Instance().GetRewardInfoById(offer.Product));
  EXPECT_EQ(Assets().GetAssetQuantity(GoodsIDs::NoAd), 1);
}

TEST_F(GoodsTablesTest, TuningValuesAreUsable) {
  const GameCommonConfig& tuning = GameCommonConfigMgr::Instance().GameCommonConfig();
  // Stops the test here when the list is empty, because the minimum of an empty range is
  // undefined.
  ASSERT_FALSE(tuning.StarNeedCount.empty());
  EXPECT_GT(std::ranges::min(tuning.StarNeedCount), 0);
  EXPECT_GT(std::min({tuning.StarGourglassWeight, tuning.StarMagicwandWeight, tuning.StarDiceWeight}), 0);
  // Clamping leaves a value unchanged only from 1 to 5; a 6 would become 5 and fail.
  EXPECT_EQ(tuning.StarWinStreakMax, std::clamp(tuning.StarWinStreakMax, 1, 5));

  ClientConfigMgr::Instance().LoadCache();
  // The fallback of -1 tells a missing key from a stored value.
  EXPECT_EQ(ClientConfigMgr::Instance().GetIntValueWithKey("challenge_free", -1), 3);
  for (const UIPopPriority& row : TableRows<UIPopPriority>(Configs::UI_PRIORITY_CONFIG)) {
    EnumDialogName name{};
    EXPECT_TRUE(boost::describe::enum_from_string(row.PopDialog.c_str(), name)) << row.PopDialog;
  }
}

}  // namespace
}  // namespace ZtGame
