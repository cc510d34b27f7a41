/*
 * Plays the treasure chest show and the show for many rewards, from reward rows to the moment the
 * screen is handed back. Reward rows are converted to items, the hub plays them as a task, and
 * taps and stepped time drive that task to its end. Whatever the route, whether a full show, no
 * chest or a scene left halfway, the tests finish with the same check that layer, touch blocker
 * and music are as before.
 */
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/clips/skeleton.h"
#include "engine/task/wait.h"
#include "game/dialogs/animation/got_lots_rewards_animation.h"
#include "game/dialogs/animation/got_treasure_box_animation.h"
#include "game/dialogs/animation/reward_rows.h"
#include "tests/support/reward_fixture.h"

namespace ZtGame {
namespace {

using Rows = std::vector<RewardItemCfg>;
constexpr char kChest[] = "TreasureChest";

class ChestShowTest : public tests::RewardFixture {
 protected:
  // Gives every test a known track, which ExpectScreenGivenBack expects to hear again at the end.
  ChestShowTest() { GameAudioManager::Instance().ContinueMusic(GameSoundsLibMusic::bgm_mainwindow); }

  static Node& PlaceChest() {
    Node& chest = Instantiate(kChest, Scene());
    // The show finds its chest by this registered name, so the node must be registered before the
    // show starts.
    TransformAssetManager::Instance().SetTransform(kChest, chest);
    return chest;
  }

  static void ExpectScreenGivenBack(const Task<>& show) {
    // Done but not cancelled: an interrupted show also has to finish normally, so that code
    // waiting for it can go on.
    EXPECT_TRUE(show.IsDone() && !show.IsCancelled());
    EXPECT_EQ(NodesOnLayer(), 0);
    EXPECT_FALSE(Hub().Layer().At<Image>("blockTouching").CatchesPointer());
    EXPECT_EQ(Audio::Instance().CurrentMusic(), "bgm_mainwindow");
  }
};

TEST_F(ChestShowTest, ConvertsRewardRows) {
  // Coins carry their amount as a count, props show a badge only above one, and timed goods turn
  // minutes into hours, so 120 becomes "2h". The unknown id 77 gives an empty item.
  const struct {
    RewardItemCfg row;
    int sortType, count;
    std::string badge;
  } cases[] = {{{1001, 250}, 1, 250, ""}, {{3001, 1}, 3, 0, ""},    {{3001, 2}, 3, 0, "2"},
               {{2011, 120}, 4, 0, "2h"}, {{1003, 5}, 99, 0, "5"},  {{1012, 180}, 100, 0, "3h"},
               {{77, 1}, 0, 0, ""},       {{10000, 1}, 1000, 1, ""}};
  for (const auto& [row, sortType, count, badge] : cases) {
    const RewardItem item = ToRewardItem(row);
    EXPECT_EQ(std::tie(item.SortType, item.ItemCount, item.ShowLocal), std::tie(sortType, count, badge)) << row.GoodsId;
    EXPECT_FALSE(item.IsCard());
  }
  Rows rows(12, {3001, 1});
  rows[0] = {77, 1};
  // Twelve rows without cards are cut to nine. Turning two of them into cards raises the result to
  // eleven, as cards come on top of that limit.
  EXPECT_EQ(ToChestRewards(rows).size(), 9u);
  rows[9] = rows[10] = {10001, 1};
  EXPECT_EQ(ToChestRewards(rows).size(), 11u) << "cards never end the list";
}

TEST_F(ChestShowTest, EveryNumberOfRewardsStandsApartOnTheScreen) {
  // Beyond nine there is no layout.
  for (int count = 1; count <= 10; ++count) {
    SCOPED_TRACE(count);
    PlaceChest();
    const Task<> show = Hub().PlayRewardAnimationFromTreasureBox(std::vector(count, ToRewardItem({3001, 2})), kChest);
    StepSeconds(1);
    TapScreen();
    StepSeconds(1.5f);
    std::vector<Rect> taken;
    for (int i = 1; i <= count; ++i) {
      const Rect cell = Find(fmt::format("node{}", i))->ScreenRect();
      // A cell equals its intersection with the screen only if it lies wholly inside.
      EXPECT_EQ(cell.Intersect(kScreenRect), cell);
      for (const Rect& other : taken) EXPECT_TRUE(cell.Intersect(other).IsEmpty());
      taken.push_back(cell);
    }
    TapScreen();
    StepSeconds(2);
    ExpectScreenGivenBack(show);
  }
}

TEST_F(ChestShowTest, RewardsWithNowhereToFlyPopInPlace) {
  PlaceChest();
  // No counter for coins or lives, an empty record, and a mix with cards that has no layout.
  std::vector<RewardItem> items = ToChestRewards(Rows{{1001, 50}, {1002, 1}, {10001, 1}, {10002, 1}});
  items.emplace_back();
  const Task<> show = Hub().PlayRewardAnimationFromTreasureBox(items, kChest);
  TapThroughChest();
  ExpectScreenGivenBack(show);
}

TEST_F(ChestShowTest, WithoutAChestItEndsAtOnce) {
  // No frame runs between the call and the check, so the task has to be complete when it is
  // returned.
  ExpectScreenGivenBack(Hub().PlayRewardAnimationFromTreasureBox(Rows{{3001, 1}}, kChest));
}

TEST_F(ChestShowTest, OpensAChestThatItsScreenHeldStill) {
  // The skeleton starts at speed 0, and the show must still open the chest and finish.
  PlaceChest().Require<Skeleton>().speed = 0;
  const Task<> show = Hub().PlayRewardAnimationFromTreasureBox(Rows{{3001, 1}}, kChest);
  TapThroughChest();
  ExpectScreenGivenBack(show);
}

TEST_F(ChestShowTest, LeavingTheSceneEndsItAtAnyMoment) {
  // Cuts the show at 29 points, from before the first frame up to frame 252. The step of 9 makes
  // the cuts fall in different stages without trying each frame.
  for (int frames = 0; frames < 260; frames += 9) {
    SCOPED_TRACE(frames);
    PlaceChest().SetParent(Hub().Layer());
    const Task<> show = Hub().OnCollectionGoodsFromEvent(
        {.LevelRewards = {{1001, 50}, {3001, 1}, {10001, 1}}, .CollectionData = {{Const::LEVEL_FAKE_CHEST, 1}}});
    // Counts two frames for each tap.
    for (int frame = 0; frame < frames; frame += 2) TapScreen();
    LeaveScene();
    ExpectScreenGivenBack(show);
  }
}

TEST_F(ChestShowTest, ActionsRunOnceAndInOrderHoweverOftenThePlayerTaps) {
  PlaceChest();
  std::string log;
  // The word is captured by value because the closure outlives this call; the log is shared by
  // reference.
  const auto note = [&log](const char* word) { return [&log, word] { log += word; }; };
  const Task<> show =
      Hub().PlayShow(std::make_unique<GotTreasureBoxAnimation>(),
                     {.BeforeCollectionAnimationFunc =
                          [&] {
                            log += "before ";
                            // The claim has to wait for this half second, even while taps keep
                            // coming in.
                            return Delay(0.5f);
                          },
                      .RewardItems = ToChestRewards(Rows{{3001, 1}, {3002, 1}}),
                      .TransformName = kChest,
                      .WherePlay = Const::EnumRewardFlyToDefault(),
                      .AfterCollectionAnimationFunc = AfterCollectionActions{{EnumGoodType::ClaimDo, note("claim ")},
                                                                             {EnumGoodType::Others, note("arrived")}}});
  for (int tap = 0; tap < 150; ++tap) TapScreen();
  EXPECT_EQ(log, "before claim arrived");
  ExpectScreenGivenBack(show);
}

TEST_F(ChestShowTest, ManyRewardsStandInCentredRows) {
  // Rows hold three where possible and no reward stands alone below others: 4 splits into 2 and 2,
  // while 7 and 10 put their odd one in a last row of four.
  const std::map<int, std::vector<int>> rowsByCount{{1, {1}},    {3, {3}},       {4, {2, 2}},    {5, {3, 2}},
                                                    {7, {3, 4}}, {8, {3, 3, 2}}, {10, {3, 3, 4}}};
  for (const auto& [count, expected] : rowsByCount) {
    std::vector<int> rows;
    float balance = 0;
    for (const RewardPlace& place : PlanRewardRows(count)) {
      // Growing the list this way relies on places coming row by row; a place from an earlier row
      // would cut off later counts.
      rows.resize(place.Row + 1);
      ++rows.back();
      balance += place.Offset;
    }
    EXPECT_EQ(rows, expected);
    // Offsets that cancel out exactly mean the rows are centred.
    EXPECT_EQ(balance, 0);
  }

  const Task<> show =
      Hub().PlayShow(std::make_unique<GotLotsRewardsAnimation>(), {.RewardItems = ToChestRewards(Rows(4, {3001, 1}))});
  TapScreen();
  StepSeconds(0.6f);
  EXPECT_EQ(Find("rewardNode_3")->LocalPosition(), Vec2(75, 10));
  TapScreen();
  Step(2);
  ExpectScreenGivenBack(show);
}

}  // namespace
}  // namespace ZtGame
