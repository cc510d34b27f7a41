/*
 * Tests what a player holds and the code that pays into it: coins, timed goods, weighted draws,
 * reward packages, chests and lives. The fixture writes a small goods table, reloads the player
 * from it and listens for asset and coin events. Tests then change the holdings through Assets()
 * or one of the managers and check quantities, events or the message meant for the server. Where
 * ReloadPlayer stands between a change and its check, the result must come from storage and not
 * from memory.
 */
#include <gmock/gmock.h>

#include "framework/events/zt_event_center.h"
#include "game/data/goods/chest_manager.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/goods/reward_drop_package_data_manager.h"
#include "game/data/goods/user_live_mgr.h"
#include "game/data/goods/weighted_draw.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/zt_event_type.h"
#include "platform/clock.h"
#include "schemas/game_sync.pb.h"
#include "tests/support/player_fixture.h"

namespace ZtGame {
namespace {

using namespace GoodsIDs;
using ::testing::ElementsAre;

class GoodsTest : public tests::PlayerFixture {
 protected:
  GoodsTest() {
    WriteTable("match_tbgoodsconfig",
               R"([{"Id":1001,"Type":1,"Initial":500},{"Id":1012,"Type":2,"Initial":30},{"Id":7001}])");
    // The player has to be loaded again after the table is written, so that it starts with 500
    // coins and with good 1012 running for 30 minutes. The listeners are added afterwards, so
    // these starting gifts are not counted.
    ReloadPlayer();
    auto& events = ZtEventCenter::Instance();
    events.AddListener(ZtEventType::E_NOTIFY_ASSET_UPDATE, &listener_, [this] { ++assetUpdates_; });
    events.AddListener(ZtEventType::E_NOTIFY_COIN_UPDATE, &listener_,
                       [this](int64_t coins) { coinsSpent_.push_back(coins); });
  }

  static std::string SyncedProps() {
    std::string text;
    // Needs something to be waiting for the server, as value() throws on an empty result.
    const PSyncPlayerGameProps message = Assets().SyncDataToServer().value();
    for (const PPlayProp& prop : message.props()) text += "{" + prop.ShortDebugString() + "}";
    return text;
  }

  // Serves as the owner under which both listeners are registered.
  Object listener_;
  int assetUpdates_ = 0;
  std::vector<int64_t> coinsSpent_;
};

TEST_F(GoodsTest, OnlyWhatIsHeldCanBeSpentAndOnlyGainsCountAsReceived) {
  EXPECT_FALSE(Assets().ExpendAsset(DiceId, 1));
  EXPECT_FALSE(Assets().ExpendCoin(501));
  // A refused payment must not announce a change.
  EXPECT_EQ(assetUpdates_, 0);

  Assets().AddItemQuantity(CoinId, 100);
  Assets().AddItemQuantity(CoinId, -30);
  EXPECT_TRUE(Assets().ExpendCoin(570));
  Step();
  // One update for each of the three changes that went through: +100, -30 and -570. The coin event
  // comes only from ExpendCoin, so the direct -30 does not appear in coinsSpent_.
  EXPECT_EQ(assetUpdates_, 3);
  EXPECT_THAT(coinsSpent_, ElementsAre(570));
  ReloadPlayer();
  // 500 + 100 - 30 - 570 leaves 0, and a zero goodNum is not printed. goodSum adds up gains only,
  // 500 + 100 = 600.
  EXPECT_EQ(SyncedProps(), "{goodId: 1001 goodSum: 600}");
}

TEST_F(GoodsTest, ATimedGoodIsExtendedWhileItRunsAndStartedAnewAfterwards) {
  const platform::DateTime start = platform::Now();
  PassMinutes(20);
  Assets().AddItemQuantity(LifeInfiniteId, 60);
  ReloadPlayer();
  EXPECT_EQ(Assets().GetTimeTypeAssetItem(LifeInfiniteId)->StartTime, start);
  // Of the first 30 minutes 10 are left when 60 more arrive, so the end moves to 30 + 60 = 90
  // while the start stays.
  EXPECT_EQ(Assets().GetTimeTypeAssetItem(LifeInfiniteId)->EndTime, start.AddMinutes(90));
  EXPECT_EQ(Assets().GetAssetQuantity(LifeInfiniteId), 0);

  PassMinutes(80);
  EXPECT_FALSE(Assets().IsInfiniteItemInTime(LifeInfiniteId));
  Assets().AddItemQuantity(LifeInfiniteId, 60);
  // At minute 100 the good ran out 10 minutes ago, so the new hour counts from now: 100 + 60 =
  // 160.
  EXPECT_EQ(Assets().GetTimeTypeAssetItem(LifeInfiniteId)->EndTime, start.AddMinutes(160));
}

TEST_F(GoodsTest, TheServerOverwritesQuietlyAndItsNewGoodsAreUnlocked) {
  PSyncPlayerGamePropsResp reply;
  for (const int id : {CoinId, DiceId}) {
    PPlayProp& prop = *reply.add_props();
    prop.set_goodid(id);
    prop.set_goodnum(2);
    prop.set_goodsum(8);
  }
  Assets().ServerToClientData(reply);
  EXPECT_EQ(assetUpdates_, 0);

  ReloadPlayer();
  EXPECT_EQ(SyncedProps(), "{goodId: 1001 goodNum: 2 goodSum: 8}{goodId: 3004 goodNum: 2 goodSum: 8}");
  // Coins were held before the reply, so they are not new; the dice first came with it.
  EXPECT_FALSE(Assets().IsForceUnlocked(CoinId));
  EXPECT_TRUE(Assets().IsForceUnlocked(DiceId));
}

TEST_F(GoodsTest, MinutesOfTimedGoodsAreShownAsHours) {
  const GoodsMgr& goods = GoodsMgr::Instance();
  EXPECT_EQ(goods.GoodsCountShowInShop(EighthSpaceInfiniteId, 120), "2h");
  EXPECT_EQ(goods.GoodsCountShowInShop(DiceId, 3), "x3");
  EXPECT_EQ(goods.GoodsCountShowInOceanChest(LifeInfiniteId, 30), "0.5h");
  EXPECT_EQ(goods.GoodsCountShowInOceanChest(LifeInfiniteId, 60), "1h");
  EXPECT_EQ(goods.GoodsCountShowInOceanChest(DiceId, 3), "3");
}

TEST_F(GoodsTest, DrawsFollowTheWeights) {
  const std::vector<ItemWeight> pool{{1, 0}, {2, 1}, {3, -4}, {4, 3}};
  std::map<int, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[DrawByWeight(pool)->GoodsId];
  // Must come before drawn[2] is read, since that lookup would itself add a missing key. Zero and
  // negative weights are never drawn, which leaves goods 2 and 4.
  EXPECT_EQ(drawn.size(), 2u);
  // Weight 1 out of a total of 4 gives about 1000 of 4000 draws. The tolerance is more than five
  // standard deviations wide, so chance alone hardly ever fails it.
  EXPECT_NEAR(drawn[2], 1000, 150);
  EXPECT_EQ(DrawByWeight(std::vector<ItemWeight>{{1, 0}}), nullptr);
}

TEST_F(GoodsTest, APackageIsGrantedAndListedWhileBlanksAndUnknownPackagesGiveNothing) {
  WriteTable("game_rewardconfig", R"([{"RewardId":7,"Rewards":[{"GoodsId":3004,"Num":2},{"GoodsId":0,"Num":5}]}])");
  const auto& drops = RewardDropPackageDataManager::Instance();
  std::vector<RewardItemCfg> shown;
  // With weight 0 the first entry cannot be drawn, so the draws yield package 0, the unknown 8 and
  // then 7.
  for (const int package : {0, 8, 7}) drops.AddPackageToUser(std::vector<ItemWeight>{{7, 0}, {package, 1}}, &shown);

  // The blank reward is listed with its 5 but not granted, hence the single asset update.
  EXPECT_THAT(shown, ElementsAre(RewardItemCfg{DiceId, 2}, RewardItemCfg{0, 5}));
  EXPECT_EQ(Assets().GetAssetQuantity(DiceId), 2);
  EXPECT_EQ(assetUpdates_, 1);
}

TEST_F(GoodsTest, AChestHoldsNoGoodTwice) {
  // The first two slots use up both goods between them, so the third, which offers only 3001,
  // stays empty and the chest holds two entries. The repeated 3002 checks that all copies of a
  // taken good are passed over.
  const ChestConfig chest{.Items = {{{3001, 3002}, 2}, {{3001, 3002, 3002}, 1}, {{3001}, 5}}};
  std::set<int> firstGoods;
  for (int i = 0; i < 40; ++i) {
    const std::vector<UserAssetItem> contents = ChestManager::Instance().OpenOceanChest(chest);
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_NE(contents[0].id, contents[1].id);
    EXPECT_EQ(contents[0].Quantity, 2);
    firstGoods.insert(contents[0].id);
  }
  EXPECT_THAT(firstGoods, ElementsAre(3001, 3002));
}

TEST_F(GoodsTest, LivesComeBackEveryHalfHourAlsoWhileTheGameIsClosed) {
  // Holds the accessor and not the object, so each lives() asks for the instance again, also after
  // ReloadPlayer.
  const auto lives = UserLiveMgr::Instance;
  lives().Initialize();
  EXPECT_EQ(lives().LiveQuantity(), 5);
  const platform::DateTime start = platform::Now();
  // One more than the five lives held, to show that the number stops at zero.
  for (int i = 0; i < 6; ++i) lives().MinusLiveNumber();
  EXPECT_EQ(Assets().GetAssetQuantity(LifeId), 0);
  Cache().MustSaveCache();

  PassMinutes(65);
  ReloadPlayer();
  lives().Initialize();
  // 65 minutes hold two full half hours. The third life is due at minute 90, and the 5 minutes
  // already waited are kept.
  EXPECT_EQ(lives().LiveQuantity(), 2);
  EXPECT_EQ(lives().NextTargetTime(), start.AddMinutes(90));
  // Enough time for 20 more lives, yet the refill stops at 5.
  PassMinutes(600);
  lives().CheckLifeChanged();
  EXPECT_EQ(Assets().GetAssetQuantity(LifeId), 5);
}

}  // namespace
}  // namespace ZtGame
