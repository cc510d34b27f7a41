/*
 * Plays a level that ends in a fish rescue and checks how its card dialog pays out rewards. Win
 * starts the level, sets the network state, notes the props held and then triggers success; Press
 * drives the dialog by node path, and Gained compares the props with the noted amounts. The last
 * two tests leave that route: one opens the dialog directly with its own reward list, the other
 * calls the reward choice without a dialog.
 */
#include "game/dialogs/result/dialog_game_save_fish_win.h"

#include <gmock/gmock.h>

#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/play/window/game_over_base.h"
#include "game/play/window/game_window.h"
#include "platform/device.h"
#include "tests/support/board_fixture.h"

namespace tests {
namespace {

using namespace ZtGame;
using testing::ElementsAre;

// It rewards one each of these.
constexpr int kLevel = 8;
// The order matters: Gained reports in it, and the sprite names in the first test follow it.
constexpr std::array kProps{GoodsIDs::GourGlassId, GoodsIDs::MagicWandId, GoodsIDs::DiceId};

class SaveFishWinTest : public BoardFixture {
 protected:
  void Win(bool online = true) {
    StartLevel(kLevel);
    SetOnline(online);
    // Noted after the level has started and before it is won, so the differences hold only what
    // the win pays.
    for (const int prop : kProps) before_.push_back(Held(prop));
    Board().gameWindow->gameOverBase->GameSucess();
    Settle();
  }

  static void SetOnline(bool online) {
    using enum platform::Reachability;
    platform::ThisDevice().InternetReachability = online ? LocalNetwork : NotReachable;
  }

  static void Press(std::string_view path) {
    const Node* node = Find(path);
    // A failed assertion leaves only Press, and the calling test goes on.
    ASSERT_TRUE(node) << path;
    Tap(*node);
    Settle();
  }

  std::vector<int> Gained() const {
    std::vector<int> gained;
    for (std::size_t i = 0; i < kProps.size(); ++i) gained.push_back(Held(kProps[i]) - before_[i]);
    return gained;
  }

 private:
  std::vector<int> before_;
};

TEST_F(SaveFishWinTest, ThePickIsPaidAtOnceAndEveryRewardShowsOnOneCard) {
  Win();
  Press("Card3");
  // A second card after the pick must not pay again.
  Press("Card1");
  EXPECT_THAT(Gained(), testing::UnorderedElementsAre(1, 0, 0));
  EXPECT_EQ(UserCacheMgr::Instance().GetPlayingStatus(kLevel), PLAYING_REWARDED);

  std::vector<const Sprite*> expected;
  for (const char* name : {"goods_hourglass", "goods_wand", "goods_dice"}) {
    expected.push_back(ParseValue<const Sprite*>(name));
  }
  // Turns the one gained prop into its index: gains of {0, 0, 1} give 0 + 2 * 1 = 2. The rotation
  // then moves that sprite to the end, because Card3 was picked, and leaves the other two in
  // order.
  const auto picked = expected.begin() + (Gained()[1] + 2 * Gained()[2]);
  std::rotate(picked, picked + 1, expected.end());
  const auto iconOf = [](int card) { return Find(fmt::format("Card{}/icon", card))->Require<Image>().GetSprite(); };
  EXPECT_THAT(expected, ElementsAre(iconOf(1), iconOf(2), iconOf(3)));

  Press("BtnScreen");
  EXPECT_TRUE(Find("DialogNewGameWin"));
  EXPECT_THAT(Gained(), testing::UnorderedElementsAre(1, 0, 0));
}

TEST_F(SaveFishWinTest, ClaimAllWaitsForThePickWhenTheNetworkReturnsAndPaysEachRewardOnce) {
  Win(/*online=*/false);
  // A pick made offline pays nothing, as the zero gains below show, and the card can be picked
  // again later.
  Press("Card1");
  SetOnline(true);
  Press("ButtonClaim");
  EXPECT_FALSE(Find("StandInAd"));
  EXPECT_THAT(Gained(), ElementsAre(0, 0, 0));

  Press("Card1");
  // The picked reward is already paid here, so claiming must add only the other two.
  Press("ButtonClaim");
  ASSERT_TRUE(RunUntil([] { return Find("DialogNewGameWin") != nullptr; }));
  EXPECT_THAT(Gained(), ElementsAre(1, 1, 1));
}

TEST_F(SaveFishWinTest, TheCardsCanBePickedWithoutAFishFigure) {
  StartLevel(kLevel - 1);
  const int held = Held(GoodsIDs::DiceId);
  PopupMgr::Instance().Open<DialogGameSaveFishWin>({.rewardList = {{GoodsIDs::DiceId, 2}}});
  Settle();
  Press("Card1");
  EXPECT_EQ(Held(GoodsIDs::DiceId), held + 2);
  EXPECT_TRUE(Find("Card1/ImageCount"));
}

TEST_F(SaveFishWinTest, TheRewardIsTheLastEggOrDrawnByWeightOrTheFirst) {
  WriteTable("match_tbgoodsconfig", R"([{"Id": 1, "GoodsRatio": 1}, {"Id": 2}, {"Id": 3, "GoodsRatio": 3}])");
  using Rewards = std::vector<RewardItemCfg>;
  // Index 1 is the later of the two egg rows, chosen although the row after them has a weight.
  EXPECT_EQ(SelectFishReward(Rewards{{8001, 1}, {8002, 1}, {3, 1}}), 1);
  // Goods 2 has no ratio, so there is nothing to draw from and the first row is taken.
  EXPECT_EQ(SelectFishReward(Rewards{{2, 1}, {2, 1}}), 0);

  std::array<int, 3> drawn{};
  for (int i = 0; i < 4000; ++i) ++drawn.at(SelectFishReward(Rewards{{1, 1}, {2, 1}, {3, 1}}));
  // Weights 1, none and 3 give the first row a quarter of 4000 draws. The margin of 120 is more
  // than four standard deviations, about 27 each.
  EXPECT_NEAR(drawn[0], 1000, 120);
  EXPECT_EQ(drawn[1], 0);
}

}  // namespace
}  // namespace tests
