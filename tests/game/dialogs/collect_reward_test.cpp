/*
 * Tests the reward multiplier in three layers: the weighted draw, the reel that displays it, and
 * the whole dialog, where watching an ad raises the rewards. The reel tests step frames by hand
 * and read the value from the label's position on screen, as a player would see it.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/dialogs/result/challenge/dialog_collect_reward.h"
#include "game/play/widgets/loop_scroll_animation.h"
#include "tests/support/board_fixture.h"

namespace ZtGame {
namespace {

// The label that stands in the middle of the reel's mask.
std::string ValueOnLine(const Node& reel) {
  for (const Node* label : reel.Children()) {
    const Rect rect = label->ScreenRect();
    // Half a unit of slack absorbs rounding. A reel that rests between two labels gives "nothing"
    // and so fails the comparison.
    if (std::abs(rect.min.y - reel.ScreenRect().min.y) < 0.5f) return label->Require<Text>().GetText();
  }
  return "nothing";
}

class CollectRewardTest : public tests::BoardFixture {};

TEST_F(CollectRewardTest, MultipliersFollowTheirWeights) {
  constexpr int kDraws = 10'000;
  std::map<int, int> drawn;
  // The first weight belongs to multiplier 2. Of the sum 10, weight 5 gives half the draws, and
  // the 0 means that 3 is never drawn, which leaves three distinct results. The margin of 250 is
  // at least five standard deviations, so chance hardly ever fails this.
  for (int i = 0; i < kDraws; ++i) ++drawn[DrawRewardMultiplier(std::vector{5, 0, 3, 2})];
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_NEAR(drawn[2], 5000, 250);
  EXPECT_NEAR(drawn[4], 3000, 250);
  EXPECT_NEAR(drawn[5], 2000, 250);
  EXPECT_EQ(DrawRewardMultiplier({}), 2);
}

// The fast reel jumps over the line between two frames.
TEST_F(CollectRewardTest, TheReelRestsOnItsTargetWheneverItIsStopped) {
  Node& screen = World::Instance().Scene();
  // The pairs are the highest value on the reel and the one to stop at. The first has a single
  // value to show.
  for (const auto& [most, target] : {std::pair{2, 2}, {3, 2}, {4, 4}, {7, 3}}) {
    for (const int framesBeforeStop : {0, 17, 40}) {
      for (const float speed : {250.0f, 1900.0f}) {
        SCOPED_TRACE(testing::Message() << most << " " << target << " " << framesBeforeStop << " " << speed);
        Node& node = Instantiate("RewardReel", screen);
        auto& reel = node.Add<LoopScrollAnimation>();
        reel.float_setSpeed = speed;
        reel.PlayAni(2, most, target);
        Step(framesBeforeStop);
        int ends = 0;
        reel.StopAni([&] { ++ends; });
        ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
        // The extra frames would reveal a second call of the callback or a reel that drifts on.
        Step(30);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(ValueOnLine(node), "x" + std::to_string(target));
        node.Destroy();
      }
    }
  }
}

TEST_F(CollectRewardTest, AnAdMultipliesEveryRewardByWhatTheReelShows) {
  StartAt("gold-reward");
  const int undos = Held(GoodsIDs::GourGlassId);
  ASSERT_TRUE(RunUntil([] { return Find("ADRoot/useAd") && !Find("DialogCollectReward/SheildClick"); }));
  EXPECT_EQ(Held(GoodsIDs::CoinId), 10);
  EXPECT_EQ(Held(GoodsIDs::GourGlassId), undos + 1);
  EXPECT_EQ(Find("tips/TextCount")->Require<Text>().GetText(), "Up to x4");

  Tap(*Find("ButtonClaim"));
  const Node& undoBadge = Find("rewardPar")->Child(1).At("Image");
  ASSERT_TRUE(RunUntil([&] { return undoBadge.IsActiveSelf(); }));
  // Read while the dialog is still open, since the reel goes with it. The leading x is cut off, so
  // "x3" gives 3.
  const int times = std::stoi(ValueOnLine(*Find("RewardTimes")).substr(1));
  EXPECT_EQ(undoBadge.At<Text>("count").GetText(), std::to_string(times));
  ASSERT_TRUE(RunUntil([] { return !Find("DialogCollectReward"); }));
  // The plain 10 coins were already granted, so the ad adds just the difference: for x3 another
  // 20, making 30.
  EXPECT_EQ(Held(GoodsIDs::CoinId), 10 * times);
  EXPECT_EQ(Held(GoodsIDs::GourGlassId), undos + times);
}

}  // namespace
}  // namespace ZtGame
