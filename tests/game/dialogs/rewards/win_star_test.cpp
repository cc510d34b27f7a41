/*
 * Tests the star block on the win screen, which fills up with earned stars and opens a chest
 * whenever the price is reached. Win books the stars in the user cache first and then starts the
 * block with the counts before and after, so the saved total and the animation describe the same
 * win. The tests cover the contents of chests, two chests in one win, saving before showing, and
 * unusable prices.
 */
#include "game/data/config/game_common_config_mgr.h"
#include "game/dialogs/result/new_game_win_star_animation.h"
#include "tests/support/reward_fixture.h"

namespace ZtGame {
namespace {

class WinStarTest : public tests::RewardFixture {
 protected:
  WinStarTest() {
    // The first chest costs 10 stars and the next ones 15. With the other two weights at 0, dice
    // are the only prop a chest can give.
    Config().StarNeedCount = {10, 15};
    Config().StarBoxIndex = 2;
    Config().StarGourglassWeight = Config().StarMagicwandWeight = 0;
  }

  static GameCommonConfig& Config() { return GameCommonConfigMgr::Instance().GameCommonConfig(); }
  static std::int64_t Dice() { return Assets().GetAssetQuantity(GoodsIDs::DiceId); }

  static NewGameWinStarAnimation& Win(int held, int earned) {
    Cache().AddUserStarCount(held + earned);
    auto& block = Instantiate("WinStarBlock", Scene()).Require<NewGameWinStarAnimation>();
    block.InitStart(
        {.IsHaveStar = true, .StarCount = earned, .PreviousOwnStar = held, .AfterUpdateOwnStar = held + earned}, 1);
    return block;
  }
};

TEST_F(WinStarTest, ChestsHoldThreeItemsAndDuplicateCardsBecomeStars) {
  int duplicates = 0;
  for (int chest = 0; chest < 40; ++chest) {
    const std::int64_t dice = Dice();
    const std::vector<RewardItem> items = StarChest::HandleReward(1);
    // The first chest has one card and later ones two; dice fill it up to three items.
    const int cards = chest == 0 ? 1 : 2;
    EXPECT_EQ(std::ranges::count_if(items, &RewardItem::IsCard), cards);
    EXPECT_EQ(Dice() - dice, 3 - cards);
    for (const RewardItem& item : items) {
      const bool duplicate = item.IsCard() && !item.IsNew;
      EXPECT_EQ(item.GoodType == EnumGoodType::BlueStar, duplicate);
      duplicates += duplicate;
    }
    // HandleReward goes by this count, so without it each round would be a first chest.
    Cache().AddStarBoxCount();
  }
  EXPECT_GT(duplicates, 0);
  // Each duplicate card pays back one star.
  EXPECT_EQ(Cache().CurrentStarCount(), duplicates);
}

TEST_F(WinStarTest, TwoChestsOpenOneAfterTheOther) {
  // 23 + 3 = 26 stars pay for chests of 10 and 15 and leave 1, hence "1/15" at the end.
  const NewGameWinStarAnimation& block = Win(23, 3);
  StepSeconds(2.4f);
  TapThroughChest();
  StepSeconds(0.7f);
  EXPECT_EQ(TextOf("textNo"), "15/15");
  EXPECT_FALSE(block.IsAnimationFinish);
  TapThroughChest();
  StepSeconds(1);
  EXPECT_EQ(TextOf("textNo"), "1/15");
  EXPECT_TRUE(block.IsAnimationFinish);
  EXPECT_TRUE(Find("chest/TreasureChest"));
  EXPECT_EQ(NodesOnLayer(), 0);
}

TEST_F(WinStarTest, AChestIsOnDiskWithItsPriceBeforeItIsShown) {
  const std::int64_t dice = Dice();
  Win(8, 3);
  EXPECT_EQ(TextOf("textNo"), "8/10");
  // Reloads before any frame has run. The text still says 8/10, yet the saved data already has the
  // chest, its two dice and the 11 - 10 = 1 star left.
  ReloadPlayer();
  EXPECT_EQ(Dice(), dice + 2);
  EXPECT_EQ(Cache().CurrentStarCount(), 1);
  EXPECT_EQ(Cache().GetStarBoxCount(), 1);
}

TEST_F(WinStarTest, AFaultyPriceListOpensNoChest) {
  // Empty, zero and negative prices. In the last list the first price of 2 is affordable, but one
  // bad entry rules out the whole list.
  for (const std::vector<int>& prices : {std::vector<int>{}, {0}, {2, -1}}) {
    Config().StarNeedCount = prices;
    const NewGameWinStarAnimation& block = Win(8, 3);
    StepSeconds(1.2f);
    EXPECT_TRUE(block.IsAnimationFinish);
    EXPECT_EQ(Cache().GetStarBoxCount(), 0);
    EXPECT_GT(Cache().GetStarBoxNeedCount(), 0);
  }
}

}  // namespace
}  // namespace ZtGame
