/*
 * Checks the brain levels from the table rows up to the running scene: the level rows, the reward
 * draw, the climb of the tile block and the paying out of a picked card. The ramp test drives a
 * BrainRise on a bare node, while the scene tests press buttons by path and measure how far the
 * tile root moves. Time is stepped explicitly, so each climb is measured over a known span.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/button.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/config/table_rows.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/lobby/brain/boosts_brain_window.h"
#include "game/lobby/brain/brain_reward_draw.h"
#include "game/play/brain/brain_level.h"
#include "platform/device.h"
#include "tests/support/game_fixture.h"

namespace ZtGame {
namespace {

class BrainTraining : public tests::GameFixture {
 protected:
  // Waits for the node, since it may come some frames after its cause. A failed assertion leaves
  // this helper alone; the calling test goes on.
  static void Press(std::string_view path) {
    ASSERT_TRUE(RunUntil([&] { return Find(path); })) << path;
    Find(path)->Require<Button>().onClick.Emit();
  }
  static float ClimbIn(const Node& block, float seconds) {
    const float before = block.LocalPosition().y;
    StepSeconds(seconds);
    return block.LocalPosition().y - before;
  }
  // Summed so that a payout of one piece shows as +1 whichever of the three props was picked.
  static std::int64_t Props() {
    const UserAssetMgr& assets = UserAssetMgr::Instance();
    return assets.GetAssetQuantity(GoodsIDs::GourGlassId) + assets.GetAssetQuantity(GoodsIDs::DiceId) +
           assets.GetAssetQuantity(GoodsIDs::MagicWandId);
  }
};

TEST_F(BrainTraining, EveryLevelOfTheTableIsComplete) {
  const auto faces = TableRows<TileFillBrainConfig>("normaltile_brain");
  for (const BrainGameLevelConfig& level : TableRows<BrainGameLevelConfig>("map_gamelevel_brain")) {
    SCOPED_TRACE(level.LevelId);
    EXPECT_LT(level.LevelId, GameMapDataManager::Instance().MaxLevelId());
    EXPECT_LE(level.StartRows, 4) << "the opening would end at the warning line";
    // Each face needs at least one triple: 30 tiles make 10 triples, so at most 10 faces, or fewer
    // if the face table is shorter.
    EXPECT_LE(level.FillCount, std::min<int>(std::ssize(faces), level.TileCount / 3));
    EXPECT_EQ(level.Rewards.size(), 3);
    // The cards show these three props, one each.
    std::vector<int> props;
    for (const RewardItemWeight& reward : level.Rewards) props.push_back(reward.GoodsId);
    // The rows may list the props in any order; the expected IDs below have to stand in ascending
    // order.
    std::ranges::sort(props);
    EXPECT_EQ(props, (std::vector<int>{GoodsIDs::GourGlassId, GoodsIDs::MagicWandId, GoodsIDs::DiceId}));
    EXPECT_EQ(DrawBrainRewards(level.Rewards).value().others.size(), 2);
  }
}

TEST_F(BrainTraining, TheOtherCardsHoldThePropsThatWereNotDrawn) {
  // One row alone has a weight, which makes the draw certain. The two others come back as 3001,
  // 3002, not in row order.
  const std::vector<RewardItemWeight> rows{{{3002, 5}, 0}, {{3004, 2}, 9}, {{3001, 1}, 0}};
  const BrainRewardDraw draw = DrawBrainRewards(rows).value();
  EXPECT_EQ(draw.picked, (RewardItemCfg{3004, 2}));
  EXPECT_EQ(draw.others, (std::vector<RewardItemCfg>{{3001, 1}, {3002, 5}}));
  EXPECT_EQ(DrawBrainRewards(std::span(rows).first(1)).value().picked, (RewardItemCfg{3002, 5})) << "no weights";
}

TEST_F(BrainTraining, ARampEndsOnItsTargetGivesWayToTheNextAndIsHeldByAPause) {
  Node& block = World::Instance().Scene().AddChild("Block");
  BrainRise& rise = block.Add<BrainRise>();
  // The steps are out of order, so the lookup must not rely on their sequence. Progress 0.29 is
  // below the lowest step and keeps speed 1, 0.6 takes 2 and 0.9 takes 3; at 20 per second for
  // each unit that gives 20, 40 and 60.
  rise.Start({.MoveSpeed = 1, .speedInfoList = {{0.6f, 2}, {0.3f, 5}, {0.9f, 3}}}, 5000);
  rise.HandleProgressSpeed(0.29f);
  EXPECT_NEAR(ClimbIn(block, 1), 20, 1);

  rise.HandleProgressSpeed(0.6f);
  StepSeconds(0.2f);
  // Reporting the same progress again in the middle of the ramp must not keep it from ending on
  // speed 2.
  rise.HandleProgressSpeed(0.6f);
  StepSeconds(1.2f);
  EXPECT_NEAR(ClimbIn(block, 1), 40, 1);

  rise.HandleProgressSpeed(0.9f);
  // Paused right at the start of a ramp: nothing moves for 3 seconds, and the ramp still gets to
  // speed 3 after the pause.
  rise.SetPaused(true);
  EXPECT_EQ(ClimbIn(block, 3), 0);
  rise.SetPaused(false);
  StepSeconds(1.2f);
  EXPECT_NEAR(ClimbIn(block, 1), 60, 1);
}

TEST_F(BrainTraining, TheOpeningWaitsForTheSettingsToClose) {
  StartAt("brain");
  Press("Top/Set");
  EXPECT_EQ(ClimbIn(*Find("TileRoot"), 10), 0);
  EXPECT_FALSE(Find("DialogBrainTestGuide"));

  PopupMgr::Instance().Top(PopupGrade::One)->Close();
  Press("SingleButton");
  StepSeconds(1.5f);
  EXPECT_GT(ClimbIn(*Find("TileRoot"), 1), 15);
  Press("Top/Set");
  EXPECT_EQ(ClimbIn(*Find("TileRoot"), 2), 0);
}

TEST_F(BrainTraining, APickThatTheLostNetworkRefusesShowsTheExit) {
  StartAt("brain-reward");
  StepSeconds(2);
  const std::int64_t before = Props();
  EXPECT_FALSE(Find("GiveupTip"));

  platform::ThisDevice().InternetReachability = platform::Reachability::NotReachable;
  Press("RewardProp001");
  EXPECT_TRUE(Find("GiveupTip"));
  EXPECT_EQ(Props(), before);

  platform::ThisDevice().InternetReachability = platform::Reachability::LocalNetwork;
  // The same card again: the refused pick must not have used it up.
  Press("RewardProp001");
  StepSeconds(2);
  EXPECT_EQ(Props(), before + 1);
  EXPECT_TRUE(Find("ButtonClaim") && Find("GiveupTip"));
  EXPECT_EQ(UserCacheMgr::Instance().GetBrainLevelStatus(BrainLevel::Id()), PLAYING_REWARDED)
      << "or a quit here would let the level pay again";
}

}  // namespace
}  // namespace ZtGame
