/*
 * Checks the card rules by themselves and then the player's card book that is built on them. The
 * first tests call the draw and milestone functions directly with made-up cards and positions. The
 * later ones collect cards through the manager, read the view data that the dialog gets, and
 * reload the player to see what was stored. The last test ties both halves together by checking
 * the packaged cards against the ids that the rules rely on.
 */
#include <set>

#include "engine/text/string_table.h"
#include "game/data/cards/card_collection_data_manager.h"
#include "game/data/cards/card_rules.h"
#include "tests/support/progress_fixture.h"

namespace ZtGame {
namespace {

using Bars = std::vector<ProgressAndReward>;
constexpr RewardItemCfg kHourglasses{3001, 5};
constexpr RewardItemCfg kWands{3002, 5};
constexpr RewardItemCfg kDice{3004, 5};

// Every card that many chests give, out of two themes of three normal cards and a gold one.
std::set<int> DrawableCards(std::vector<int> owned, int finishedLevel) {
  const std::vector<CardCollectableItemCfg> cards{
      {1, "card_10001", "a", 0}, {2, "card_10002", "a", 0}, {3, "card_10003", "a", 0}, {4, "card_10007", "a", 1},
      {5, "card_10004", "b", 0}, {6, "card_10005", "b", 0}, {7, "card_10006", "b", 0}, {8, "card_10008", "b", 1}};
  RandomStream random(1);
  std::set<int> drawable;
  for (int chest = 0; chest < 200; ++chest) {
    const std::vector<int> drawn = CardRules::Draw(cards, owned, 2, finishedLevel, random);
    EXPECT_EQ(drawn.size(), owned.empty() ? 1u : 2u);
    drawable.insert(drawn.begin(), drawn.end());
  }
  return drawable;
}

// Card 10022 is not among the cards passed in: the first chest ignores both them and the level.
TEST(CardDraw, TheFirstChestAlwaysGivesTheSameCard) { EXPECT_EQ(DrawableCards({}, 99), std::set{10022}); }

TEST(CardDraw, GoldCardsComeAfterLevelFiftyForBegunThemes) {
  std::set<int> expected{10001, 10002, 10003, 10004, 10005, 10006};
  EXPECT_EQ(DrawableCards({10001, 10002, 10004}, 50), expected);
  expected.insert(10007);
  // Gold starts at level 51, not 50. Theme a, with two owned cards, now offers its gold 10007;
  // theme b, with one, does not offer 10008. Owned cards can be drawn again.
  EXPECT_EQ(DrawableCards({10001, 10002, 10004}, 51), expected);
}

TEST(CardDraw, ASingleMissingCardIsNotDrawn) {
  EXPECT_FALSE(DrawableCards({10001, 10002, 10003, 10004, 10005}, 20).contains(10006));
}

// A cycle has steps of 6, 9, 12, 6, 9 and 12 cards, 54 in all. Going from 20 to 28 cards starts in
// step 2, which covers 15 to 27: the bar shows 5/12, fills to 12/12 with its reward, and goes on
// at 1/6 in step 3. An invalid step such as -7 is put back to 0.
TEST(CardMilestones, TheBarRunsOnThroughStepsAndCycles) {
  struct Case {
    CardRules::TrackPosition from;
    int owned;
    Bars bars;
    int step;
  };
  const std::vector<Case> cases{
      {{7, 1}, 7, {{1, 9, kDice, false}}, 1},
      {{20, 2}, 28, {{5, 12, kWands, false}, {12, 12, kWands, true}, {1, 6, kHourglasses, false}}, 3},
      {{53, 5}, 54, {{11, 12, kWands, false}, {12, 12, kWands, true}, {0, 6, kHourglasses, false}}, 0},
      {{54, 0}, 54, {{0, 6, kHourglasses, false}}, 0},
      {{55, 0}, 61, {{1, 6, kHourglasses, false}, {6, 6, kHourglasses, true}, {1, 9, kDice, false}}, 1},
      {{0, -7}, 1, {{0, 6, kHourglasses, false}, {1, 6, kHourglasses, false}}, 0},
  };
  // Taken by value because Advance moves the position that it is given.
  for (Case c : cases) {
    EXPECT_EQ(CardRules::Advance(c.from, c.owned), c.bars) << c.owned;
    EXPECT_EQ(c.from.cards, c.owned);
    EXPECT_EQ(c.from.step, c.step) << c.owned;
  }
}

class CardBook : public tests::ProgressFixture {
 protected:
  static CardCollectionDataManager& Manager() { return CardCollectionDataManager::Instance(); }
};

TEST_F(CardBook, ACardIsNewUntilTheBookIsOpenedAndRepeatsBecomeStars) {
  // What comes back are the repeats: 10022 occurs twice in the call and is returned once, while
  // 10002 occurs once and is not.
  EXPECT_EQ(Manager().CollectionCard(std::vector{10022, 10002, 10022}), std::vector{10022});
  EXPECT_TRUE(Manager().HasNewCardCollection());
  CollectionDialogViewData book = Manager().GetCollectionUIData();
  EXPECT_TRUE(book.IsFirstEnterDialog);
  EXPECT_TRUE(book.ListItemData[0].CardDatas[0].IsNew);
  EXPECT_FALSE(book.ListItemData[0].CardDatas[2].IsCollected);

  Manager().OpenCollectionDialog();
  EXPECT_FALSE(Manager().HasNewCardCollection());
  book = Manager().GetCollectionUIData();
  EXPECT_FALSE(book.IsFirstEnterDialog);
  EXPECT_FALSE(book.ListItemData[0].CardDatas[0].IsNew);
  EXPECT_TRUE(book.ListItemData[0].CardDatas[0].IsCollected);
}

// Seven cards pass the milestone at six. After the first reload the bar still has all its parts,
// 0/6, 6/6 and 1/9; once it has been read and stored, the second reload leaves 1/9 and the five
// hourglasses are not paid again.
TEST_F(CardBook, AMilestonePaysOnceEvenAcrossACrash) {
  for (int cardId = 10001; cardId <= 10007; ++cardId) Manager().CollectionCard(cardId);
  Step();
  ReloadPlayer();
  EXPECT_EQ(Manager().GetCollectionUIData().ProgressAndRewards.size(), 3u);
  Step();
  ReloadPlayer();
  EXPECT_EQ(Manager().GetCollectionUIData().ProgressAndRewards, (Bars{{1, 9, kDice, false}}));
  EXPECT_EQ(Gained(3001), 5);
}

TEST_F(CardBook, ThePackagedCardsHaveTheIdsThatTheDrawNeedsAndAllTheirTexts) {
  const StringTable& strings = StringTable::Instance();
  // The pairs sort normal cards before gold ones, so the final loop demands ids without gaps from
  // 10001, with all gold cards at the end.
  std::set<std::pair<int, int>> normalThenGold;
  for (const CollectionListItemData& theme : Manager().GetCollectionUIData().ListItemData) {
    EXPECT_LE(theme.CardDatas.size(), 12u);
    EXPECT_TRUE(strings.Find("theme_" + theme.ThemeId));
    for (const CollectionCardData& card : theme.CardDatas) {
      normalThenGold.emplace(card.IsGoldCard, card.CardId);
      EXPECT_TRUE(strings.Find(fmt::format("card_{}", card.CardId))) << card.CardId;
      EXPECT_TRUE(strings.Find(fmt::format("card_des_{}", card.CardId))) << card.CardId;
    }
  }
  EXPECT_EQ(normalThenGold.size(), 54u);
  EXPECT_TRUE(normalThenGold.contains({0, 10022}));
  int expectedId = 10001;
  for (const auto& [isGold, cardId] : normalThenGold) EXPECT_EQ(cardId, expectedId++);
}

}  // namespace
}  // namespace ZtGame
