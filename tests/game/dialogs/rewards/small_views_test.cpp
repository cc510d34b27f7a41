/*
 * Checks small reward views one at a time: tips, the weekly bubble, sliding rows, the star banner,
 * touch covers and the curve used for flights. Most tests instantiate a preview template, step a
 * few frames so that its components start, and then click or read node states. The timing is tight
 * in places, since some checks look at a view halfway through its animation.
 */
#include <set>

#include "engine/ui/button.h"
#include "game/dialogs/common/item_tips.h"
#include "game/dialogs/components/bezier_move_component.h"
#include "game/dialogs/components/tip_behaviour.h"
#include "tests/support/reward_fixture.h"

namespace ZtGame {
namespace {

using SmallViewsTest = tests::RewardFixture;

TEST_F(SmallViewsTest, ATipFitsItsContentsAndOnlyAFilledOneGoesByItself) {
  // Returns a Ref, which turns false once its view is destroyed, so the tip can be tested safely
  // after its time is up.
  const auto tip = [](const std::vector<RewardItemCfg>& items) -> Ref<ItemTipInBoxView> {
    auto& view = Instantiate("ItemTipInBox", Scene()).Add<ItemTipInBoxView>();
    view.SetData(items);
    return view;
  };
  const auto one = tip({{3001, 1}}), three = tip({{3001, 5}, {10000, 1}, {77, 1}}), secret = tip({});
  EXPECT_EQ(one->GetWidthOfBox(), 140);
  EXPECT_EQ(three->GetWidthOfBox(), 223);
  EXPECT_EQ(one->GetNode().At<Text>("HItems/GoodsItem/num").GetText(), "");
  EXPECT_EQ(three->GetNode().At<Text>("HItems/GoodsItem/num").GetText(), "+5");
  StepSeconds(4.1f);
  // After 4.1 seconds both filled tips are gone, while the one with no items stays.
  EXPECT_TRUE(!one && !three && secret);
}

TEST_F(SmallViewsTest, TheWeeklyBubbleIsReplacedAndGoesWithItsReward) {
  Node& reward = Instantiate("RewardTipsPreview", Scene()).At("Weekly");
  reward.Require<ItemTipInSaveFishWeekReward>().SetData({{3001, 1}}, "40", 1);
  Step();
  Click(reward);
  // The second click must replace the first bubble, not stack another on the layer.
  Click(reward);
  EXPECT_EQ(NodesOnLayer(), 1);
  EXPECT_EQ(TextOf("progressNo"), "40");
  // The bubble lives on the hub's layer and not under the reward, so it does not go with its node
  // by itself and needs this check.
  reward.Destroy();
  Step(2);
  EXPECT_EQ(NodesOnLayer(), 0);
}

TEST_F(SmallViewsTest, ATouchOnTheOverlayClosesTheTipAndReachesWhatIsBelow) {
  const Node& views = Instantiate("SmallViewsPreview", Scene());
  Node& tip = views.At("Tip");
  int clicks = 0;
  views.At<Button>("Info").onClick.Connect(views, [&] { ++clicks; });
  // The click lands on Info while the tip's overlay is open. It closes the tip in both runs; only
  // whether the button also hears it differs.
  const auto touchInfoWithTipOpen = [&] {
    tip.Require<TipBehaviour>().Open();
    StepSeconds(0.3f);
    EXPECT_TRUE(tip.IsActiveSelf());
    Click(views.At("Info"));
    Step();
    EXPECT_FALSE(tip.IsActiveSelf());
  };
  Step();
  touchInfoWithTipOpen();
  EXPECT_EQ(clicks, 1);
  // With Info set as the stop object, the overlay no longer passes the click on, so the count
  // stays at 1.
  views.At<TipClickPenetrate>("Overlay").bubbleStopObj = views.At("Info");
  touchInfoWithTipOpen();
  EXPECT_EQ(clicks, 1);
}

TEST_F(SmallViewsTest, RowsSlideInTurnAndOnlyHeldPropsShow) {
  Assets().UpdateAssetQuantity(GoodsIDs::GourGlassId, 0);
  const Node& views = Instantiate("SmallViewsPreview", Scene());
  const auto x = [&](const std::string& row) { return views.At("List/" + row + "/Content").LocalPosition().x; };
  Step(4);
  // Rows start at x 720 and slide to 0 one after another: after four frames the first leads the
  // second and the third has not moved.
  EXPECT_LT(x("Row1"), x("Row2"));
  EXPECT_EQ(x("Row3"), 720);
  StepSeconds(0.5f);
  EXPECT_EQ(x("Row3"), 0);
  EXPECT_TRUE(!Find("Owned/3001") && Find("Owned/3002"));
}

TEST_F(SmallViewsTest, ABannerShownAgainPopsOverFromItsFirstImage) {
  Node& banner = Instantiate("SmallViewsPreview", Scene()).At("Banner");
  const auto shown = [&banner] {
    std::string stars;
    for (const char* star : {"Star1", "Star2", "Star3"}) stars += banner.At(star).IsActiveSelf() ? '+' : '-';
    return stars;
  };
  Step();
  StepSeconds(0.04f);
  EXPECT_EQ(shown(), "++-");
  // Interrupts the banner between its second and third star. Shown again, it must start from the
  // first.
  banner.SetActive(false);
  banner.SetActive(true);
  Step();
  EXPECT_EQ(shown(), "+--");
  StepSeconds(0.5f);
  EXPECT_EQ(shown(), "+++");
  EXPECT_TRUE(banner.IsActiveSelf());
  // A star caught in the middle of its pop must not keep the scale it had at that moment.
  for (const char* star : {"Star1", "Star2", "Star3"}) EXPECT_EQ(banner.At(star).Scale(), Vec2(1)) << star;
}

TEST_F(SmallViewsTest, ACoverThatIgnoresTouchesLetsThemThrough) {
  // The cover catches touches and is drawn over the button, so without its TouchIgnoreComponent
  // the click would stop there.
  const Node& views = InstantiateText(
      R"(<node anchor="stretch"><node name="Below" use="IconButton" icon="btn_info"/>
           <image name="Cover" sprite="card" size="200 200" catches="true"><TouchIgnoreComponent/></image></node>)",
      Scene());
  int clicks = 0;
  views.At<Button>("Below").onClick.Connect(views, [&] { ++clicks; });
  Step();
  Click(views.At("Cover"));
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(SmallViewsTest, AnArcBulgesToEitherSide) {
  // On a chord of length 10, a factor of 0.4 puts the point 4 along and 4 to the side.
  EXPECT_EQ(BezierMoveComponent::ClockwiseControlPoint({0, 0}, {10, 0}, 0.4f), Vec2(4, -4));
  std::set<float> sides;
  // The side is random. If both are equally likely, twenty draws miss one of them about once in
  // 500,000 runs.
  for (int i = 0; i < 20; ++i) sides.insert(BezierMoveComponent::ControlPoint({0, 0}, {10, 0}, 0.4f).y);
  EXPECT_EQ(sides, (std::set<float>{-4, 4}));
}

}  // namespace
}  // namespace ZtGame
