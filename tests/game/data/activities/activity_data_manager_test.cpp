/*
 * Checks how activities unlock, progress, pay out, expire and renew, and what they report. A test
 * writes an activity's configuration row, calls Init on the manager, then acts through won levels,
 * posted events or direct calls, and reads the result from the UI data, the gained items or the
 * cache. Time stands under the tests' control, and calling Init again after moving the clock
 * applies a new day or week. Tests of calendar limits run once per time zone, and a derived
 * fixture records analytics and action log entries.
 */
#include "game/data/activities/activity_data_manager.h"

#include <gmock/gmock.h>

#include "framework/telemetry/log_event_helper.h"
#include "game/data/map/feature_data_manager.h"
#include "platform/clock.h"
#include "tests/support/action_log_entries.h"
#include "tests/support/progress_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ZtGame {
namespace {

using platform::DateTime;
using testing::ElementsAre;
using testing::StartsWith;
using tests::TakeEntries;
using enum ZtEventType;
using Statuses = std::vector<EnumPlayingStatus>;
using Rewards = std::vector<RewardItemCfg>;

// Each test opens the one activity that it is about. Levels 2 to 9 are save-the-fish levels.
class Activities : public tests::ProgressFixture {
 protected:
  // The tables are kept so small that results can be worked out by hand. Pools hold a single good,
  // so no reward depends on chance.
  Activities() {
    std::map<int, std::string> fishLevels;
    for (int level = 2; level <= 9; ++level) fishLevels[level] = R"("GameType": 1)";
    WriteLevels(fishLevels);
    WriteTable("match_tbsavefishkeyconfig", "[]");
    // A direct claim pays the weight as the amount, and an ad multiplies it by the second number
    // of GetWay: gift 2 pays 2 directly or 2 * 3 = 6 through an ad. WaitTime is in minutes.
    WriteTable("activity_dailybouns", R"([
      {"Id": 1, "RewardPool": [{"GoodsId": 3001, "Weight": 2}], "GetWay": [1, 1], "WaitTime": 0},
      {"Id": 2, "RewardPool": [{"GoodsId": 3002, "Weight": 2}], "GetWay": [1, 3], "WaitTime": 60},
      {"Id": 3, "RewardPool": [{"GoodsId": 3004, "Weight": 1}], "GetWay": [1, 2], "WaitTime": 180}])");
    WriteTable("activity_fanfan", R"([
      {"Id": 1, "RewardNum": 3, "Percent": 80, "RewardPool": [{"GoodsId": 3001, "Weight": 1}], "Cards": [1, 2, 3]},
      {"Id": 2, "RewardNum": 1, "Percent": 60, "RewardPool": [{"GoodsId": 3002, "Weight": 1}], "Cards": [4, 5, 6]}])");
    // TaskType 1 rows are the daily tasks, whose item 10000 is the heart that fills the week's
    // bar. TaskType 2 rows are the chests, opened at 3, 6 and 10 hearts in total.
    WriteTable("activity_savefish", R"([
      {"Id": 1, "TaskType": 1, "NeedCondition": 1, "RewardNum": 1, "RewardPool": [{"GoodsId": 3001, "Weight": 1}],
       "RigidReward": [{"GoodsId": 10000, "Num": 2}]},
      {"Id": 2, "TaskType": 1, "NeedCondition": 2, "RigidReward": [{"GoodsId": 10000, "Num": 5}]},
      {"Id": 1, "TaskType": 2, "NeedCondition": 3, "RewardNum": 1, "RewardPool": [{"GoodsId": 3002, "Weight": 1}]},
      {"Id": 2, "TaskType": 2, "NeedCondition": 6, "RewardNum": 2, "RewardPool": [{"GoodsId": 3004, "Weight": 1}]},
      {"Id": 3, "TaskType": 2, "NeedCondition": 10}])");
    WriteTable("activity_jungletreasure", R"([{"Id": 1, "Limit": 1}, {"Id": 2, "Limit": 0}])");
    WriteTable("winfirst_onday", R"([{"Id": 1, "DropIds": [{"GoodsId": 11, "Weight": 1}]}])");
  }

  // Doubled braces come out of the format as single ones, and the last placeholder takes the
  // caller's fields. The end date lies beyond the days that the tests set, so no life ends by
  // itself.
  static std::string Row(std::string_view key, std::string_view fields) {
    return fmt::format(R"({{"Activity": "{}", "Life": {{"EndDate": 4102444800}}, {}}})", key, fields);
  }

  // The row is written before Init so that the manager starts with it. LimitedTimes depends on the
  // activity: for the daily bonus it limits the cycles, for the flip game the chances in a cycle.
  void Open(std::string_view key, std::string_view fields = R"("Refresh": 1, "LimitedTimes": 2, "LevelStep": 3)") {
    WriteRows("activities_config", {Row(key, fields)});
    Manager().Init();
  }

  static ActivityDataManager& Manager() { return ActivityDataManager::Instance(); }

  // Moving the clock is not enough for these tests; the repeated Init is what makes the manager
  // compare the stored cycle with the new time.
  static void RenewAt(DateTime now) {
    SetNow(now);
    Manager().Init();
  }
};
using ActivitiesInZone = tests::InEveryZone<Activities>;
INSTANTIATE_TEST_SUITE_P(Zones, ActivitiesInZone, ::testing::ValuesIn(tests::kTimeZones));

TEST_P(ActivitiesInZone, ALifeWindowIncludesBothEnds) {
  // The window is given in UTC seconds, so the result must be the same in every zone. One second
  // outside either end is already too far.
  const int64_t now = platform::TheClock().UtcNow().ToUnixSeconds();
  EXPECT_TRUE(Manager().IsInLife({now, now}));
  EXPECT_FALSE(Manager().IsInLife({now + 1, now + 9}));
  EXPECT_FALSE(Manager().IsInLife({now - 9, now - 1}));
}

TEST_P(ActivitiesInZone, CyclesEndAtLocalMidnight) {
  // The days are the last of a month, the eve of the spring clock change in many European zones,
  // and the last of a year.
  for (const DateTime lastDay : {DateTime(2027, 1, 31), DateTime(2027, 3, 27), DateTime(2027, 12, 31)}) {
    // The cycle starts at 23:59, so a cycle of one day is over a minute later: calendar days are
    // counted, not spans of 24 hours. A cycle of two days ends at the midnight after the next day.
    SetNow(lastDay.AddMinutes(24 * 60 - 1));
    const int64_t start = platform::Now().ToBinary();
    EXPECT_FALSE(Manager().IsActivityRestartNewDay(start, 1));
    // A start of 0 counts as a cycle that is over.
    EXPECT_TRUE(Manager().IsActivityRestartNewDay(0, 1));
    EXPECT_EQ(DateTime::FromBinary(Manager().GetEndUpdateTime(start, 2)), lastDay.AddDays(2));
    PassMinutes(1);
    EXPECT_TRUE(Manager().IsActivityRestartNewDay(start, 1));
    EXPECT_FALSE(Manager().IsActivityRestartNewDay(start, 2));
  }
}

TEST_F(Activities, AnActivityStartsWithTheWinThatUnlocksIt) {
  Open("activity_fanfan", R"("UnlockCondition": 3, "Refresh": 1, "LimitedTimes": 2, "LevelStep": 1)");
  WinUpTo(1);
  EXPECT_EQ(Manager().GetFlopActivityUIData().RequiredLevel, 3);
  EXPECT_EQ(FeatureDataManager::Instance().GetUnLockCondition(EnumFeatureKey::ActivityFlop), 3);
  EXPECT_FALSE(Cache().ActivityCachedData().fanfanactivity().isinit());
  // Winning level 2 brings the player to level 3 and unlocks the activity. The same win already
  // counts towards it, giving one heart at a LevelStep of 1.
  WinUpTo(2);
  EXPECT_EQ(FeatureDataManager::Instance().GetUnLockCondition(EnumFeatureKey::ActivityFlop), 0);
  EXPECT_EQ(Manager().GetFlopActivityUIData().HeartCount, 1);
  // StarChest has no row in this configuration and so stays locked.
  EXPECT_FALSE(Manager().IsActivityUnlocked(EnumActivityName::StarChest));
}

TEST_F(Activities, OnlyTheOffersHaveIconsLatestFirst) {
  WriteRows("activities_config", {Row("activity_promotionshop", R"("UnlockCondition": 1)"),
                                  Row("activity_fanfan", R"("UnlockCondition": 1)"),
                                  Row("activity_facebook", R"("UnlockCondition": 5, "ShowCondition": 2)")});
  // The flip game is unlocked at level 1 too but gets no icon, and the facebook row is held back
  // until level 2 by its ShowCondition.
  EXPECT_EQ(Manager().GetActivityNodesData().size(), 1u);
  WinUpTo(1);
  const auto nodes = Manager().GetActivityNodesData();
  ASSERT_EQ(nodes.size(), 2u);
  // The row written last comes first. It is shown from level 2 but stays locked until level 5.
  EXPECT_EQ(nodes[0].first, EnumActivityName::LoginFb);
  EXPECT_FALSE(nodes[0].second.IsUnlock);
  EXPECT_TRUE(nodes[1].second.IsUnlock);
  EXPECT_FALSE(nodes[1].second.IsFinishedInLife);

  // Owning item 5001 finishes the ad offer, and a stored account id finishes the login offer.
  // Finished offers are still found by name.
  Assets().AddItemQuantity(5001, 1);
  Cache().SetUserFbId("someone");
  for (const auto name : {EnumActivityName::AdRemovePromoted, EnumActivityName::LoginFb}) {
    EXPECT_EQ(Manager().GetActivityNodesData(name).size(), 1u);
    EXPECT_TRUE(Manager().FindActivityNodeData(name)->IsFinishedInLife);
  }
}

TEST_F(Activities, ADrawSkipsWeightlessEntriesAndEndsOnAnEmptyPool) {
  const std::vector<ItemWeight> pool{{3001, 10}, {3002, 0}, {3001, 30}};
  // Fifty draws fall on the two entries for 3001 and are added up into one reward. The weightless
  // 3002 in between is never drawn, and when it is the whole pool nothing comes back.
  EXPECT_EQ(Manager().GetRandomRewardItemCfgs(pool, 50), (Rewards{{3001, 50}}));
  EXPECT_TRUE(Manager().GetRandomRewardItemCfgs(std::span(pool).subspan(1, 1), 3).empty());
  EXPECT_TRUE(Manager().GetRandomRewardItemCfgs({}, 3).empty());
}

TEST_P(ActivitiesInZone, DailyGiftsWaitFromTheFirstClaimAndComeBackNextDay) {
  SetNow(DateTime(2027, 1, 31, 9, 0));
  Open("activity_dailybouns");
  // A reference to the running count: a copy would stay at the value it had here.
  const int& claims = CountPosts(E_NOTIFY_DAILY_BONUS_TAKE_REWARD_FINISHED);
  const auto nextGiftAt = [] { return DateTime::FromBinary(Manager().GetDailyBonusUIData().NextCoolDownTime); };
  EXPECT_LT(nextGiftAt(), platform::Now());
  Post(E_NOTIFY_DAILY_BONUS_TAKE_REWARD);
  EXPECT_EQ(nextGiftAt(), DateTime(2027, 1, 31, 10, 0));
  PassMinutes(90);
  Post(E_NOTIFY_DAILY_BONUS_WATCH_AD);
  // Waiting times run from the first claim at 9:00, not from the latest: 9:00 plus 180 minutes is
  // 12:00, although the second gift was taken at 10:30.
  EXPECT_EQ(nextGiftAt(), DateTime(2027, 1, 31, 12, 0));
  EXPECT_FALSE(Manager().IsDailyBonusActivityFinishedInLife());

  Post(E_NOTIFY_DAILY_BONUS_TAKE_REWARD);
  // With all three gifts taken, this claim and the ad after it must neither pay nor announce
  // anything.
  Post(E_NOTIFY_DAILY_BONUS_TAKE_REWARD);
  Post(E_NOTIFY_DAILY_BONUS_WATCH_AD);
  EXPECT_EQ(claims, 3);
  EXPECT_EQ((std::vector{Gained(3001), Gained(3002), Gained(3004)}), (std::vector<int64_t>{2, 6, 1}));
  EXPECT_EQ(Manager().GetDailyBonusUIData().RewardAlreadyTokenWays, (std::vector{0, 3, 0}));
  EXPECT_TRUE(Manager().GetDailyBonusUIData().GetWays.empty());

  RenewAt(DateTime(2027, 1, 31, 23, 59));
  EXPECT_TRUE(Manager().IsDailyBonusActivityFinishedInLife());
  // Saving clears the dirty state, so the check at the end can succeed only through the renewal.
  Cache().MustSaveCache();
  RenewAt(DateTime(2027, 2, 1));
  EXPECT_EQ(Manager().GetDailyBonusUIData().RewardStatus, Statuses(3, PLAYING_UNSTART));
  EXPECT_TRUE(Cache().IsDirty());
}

TEST_F(Activities, ADailyBonusLimitedToOneCycleEndsWhenItIsCompleted) {
  Open("activity_dailybouns", R"("Refresh": 1, "LimitedTimes": 1)");
  // Claiming all the gifts completes the single allowed cycle, and the next day must not open
  // another.
  for (int gift = 0; gift < 3; ++gift) Post(E_NOTIFY_DAILY_BONUS_TAKE_REWARD);
  RenewAt(DateTime(2027, 2, 1));
  EXPECT_TRUE(Manager().IsDailyBonusActivityFinishedInLife());
}

TEST_F(Activities, AGiftWhoseRowIsGoneCannotBeClaimed) {
  Open("activity_dailybouns");
  // The save is needed so that the reloaded player has the three gifts while the table no longer
  // has rows for them.
  Cache().MustSaveCache();
  WriteTable("activity_dailybouns", "[]");
  ReloadPlayer();
  Manager().OnDailyBonusWatchAd();
  Manager().OnDailyBonusTakeReward();
  EXPECT_EQ(Manager().GetDailyBonusUIData().RewardStatus, Statuses(3, PLAYING_UNSTART));
}

TEST_F(Activities, WonLevelsEarnFlipChancesUpToTheLimit) {
  Open("activity_fanfan");
  // A second Init must not make wins count twice; if it did, the first chance would come with the
  // second win instead of the third.
  Manager().Init();
  std::vector<int> hearts;
  for (int win = 0; win < 9; ++win) {
    // Wins reported with level -1 count for flip chances, unlike for the fish tasks.
    Post(E_NOTIFY_FINISHED_GAME_LEVEL, -1);
    hearts.push_back(Manager().GetFlopActivityUIData().HeartCount);
  }
  // With a LevelStep of 3 the chances come at wins 3 and 6; win 9 adds none because the limit is
  // 2.
  EXPECT_EQ(hearts, (std::vector{0, 0, 1, 1, 1, 2, 2, 2, 2}));
  RenewAt(DateTime(2027, 1, 5));
  EXPECT_EQ(Manager().GetFlopActivityUIData().HeartCount, 0);
}

TEST_F(Activities, FlipGiftsGoByWinsAndAChancePaysOnce) {
  Open("activity_fanfan");
  const int& spent = CountPosts(E_NOTIFY_FLOP_USE_TICKET);
  // Without a chance in hand, a result spends nothing.
  Post(E_NOTIFY_FLOP_GAME_RESULT, true);
  EXPECT_EQ(spent, 0);

  WinUpTo(6);
  Post(E_NOTIFY_FLOP_GAME_RESULT, false);
  Post(E_NOTIFY_FLOP_GAME_RESULT, false);
  EXPECT_TRUE(Manager().IsFlopActivityFinishedInLife());
  // After two losses the second chance can still be won once. This result pays and the next is
  // ignored, so three tickets are counted: two losses and one win.
  Post(E_NOTIFY_FLOP_GAME_RESULT, true);  // a retry of the second chance
  Post(E_NOTIFY_FLOP_GAME_RESULT, true);
  EXPECT_EQ(spent, 3);
  EXPECT_EQ(Gained(3001), 3);

  const FanFanUIData view = Manager().GetFlopActivityUIData();
  EXPECT_EQ(view.RewardStatus, (Statuses{PLAYING_FINISHED, PLAYING_REWARDED}));
  // The gift follows the number of wins and not the chance: the second chance paid, but as the
  // first win it gave row 1, three of 3001.
  EXPECT_EQ(view.RewardIds, (std::vector<Rewards>{{{3001, 3}}, {}}));
  EXPECT_EQ(view.PlayTime, 1);
  EXPECT_EQ(view.Cards, (std::vector{4, 5, 6}));
}

TEST_F(Activities, OnlyFishSavedAtTheFirstTryCount) {
  Open("activity_savefish");
  WinUpTo(1);
  // An extra start makes the coming win of level 2 a second try, so it must not count.
  Map().StartGameToRecord(2);
  WinUpTo(2);
  Post(E_NOTIFY_FINISHED_GAME_LEVEL, -1);
  EXPECT_EQ(Manager().GetSaveFishActivityUIData().DailyTasksStatus, Statuses(2, PLAYING_UNSTART));
  WinUpTo(3);
  const SaveFishUIData view = Manager().GetSaveFishActivityUIData();
  EXPECT_EQ(view.DailyTasksStatus, (Statuses{PLAYING_FINISHED, PLAYING_UNSTART}));
  // Level 3 is the one fish counted: it completes the task that needs one and is half of the task
  // that needs two.
  EXPECT_EQ(view.DailyTasksProgress, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
}

TEST_P(ActivitiesInZone, HeartsOpenChestsAndLastUntilTheWeeksCountdownEnds) {
  SetNow(DateTime(2027, 1, 9, 23, 0));
  Open("activity_savefish");
  WinUpTo(3);
  // Indexes -1 and 2 are outside the two tasks, and the repeated 0 pays once. Tasks 0 and 1 give 2
  // + 5 = 7 hearts, enough to open the chests at 3 and 6. The hearts stay out of the assets.
  for (const int task : {-1, 2, 0, 0, 1}) Post(E_NOTIFY_SAVE_FISH_ACTIVITY_TAKE_DAILY_TASK_REWARD, task);
  EXPECT_EQ((std::vector{Gained(3001), Gained(3002), Gained(3004)}), (std::vector<int64_t>{1, 1, 2}));
  EXPECT_EQ(Assets().GetAssetQuantity(10000), 0);

  // The last minute of Sunday: the daily tasks have begun again, while hearts and chests keep
  // their state for one minute more.
  RenewAt(DateTime(2027, 1, 10, 23, 59));
  SaveFishUIData view = Manager().GetSaveFishActivityUIData();
  EXPECT_EQ(view.EndOfTheWeek, 1);
  EXPECT_EQ(view.DailyTasksStatus, Statuses(2, PLAYING_UNSTART));
  EXPECT_EQ(view.DailyTasksRewards[0], (Rewards{{3001, 1}, {10000, 2}}));
  EXPECT_EQ(view.WeekTasksHeartProgress, "7/10");
  // Each chest shows its own stretch of the bar: 3 of 3, then 6 - 3 = 3 of 3, then 7 - 6 = 1 of 10
  // - 6 = 4.
  EXPECT_EQ(view.WeekTasksShowProgress, (std::vector<std::string>{"3/3", "3/3", "1/4"}));
  EXPECT_EQ(view.WeekTasksStatus, (Statuses{PLAYING_REWARDED, PLAYING_REWARDED, PLAYING_UNSTART}));

  RenewAt(DateTime(2027, 1, 11));
  view = Manager().GetSaveFishActivityUIData();
  EXPECT_EQ(view.EndOfTheWeek, 7);
  EXPECT_EQ(view.WeekTasksHeartProgress, "0/10");
  EXPECT_EQ(view.WeekTasksStatus, Statuses(3, PLAYING_UNSTART));
}

TEST_F(Activities, TheJungleTreasureCallsForFreeStepsAndStartsAgainEachWeek) {
  Open("activity_jungletreasure");
  // A reference into the cache, so tokens added here are seen by the manager at once.
  PJungleTreasureData& jungle = *Cache().ActivityCachedData().mutable_jungledata();
  EXPECT_FALSE(Manager().IsJungleTreasureActivityHasRed());
  // Taking step 1 makes step 2 the next one, and its Limit of 0 is what raises the red mark.
  jungle.add_treasuretoken(1);
  EXPECT_TRUE(Manager().IsJungleTreasureActivityHasRed());
  jungle.add_treasuretoken(2);
  // Still the same week: the finished state outlasts a change of day even though the row has a
  // Refresh of 1.
  RenewAt(DateTime(2027, 1, 8));
  EXPECT_TRUE(Manager().IsJungleTreasureActivityFinishedInLife());
  RenewAt(DateTime(2027, 1, 12));
  EXPECT_FALSE(Manager().IsJungleTreasureActivityFinishedInLife());
}

TEST_P(ActivitiesInZone, TheFirstWinOfADayPaysOnceAlsoOnNewYearsDay) {
  SetNow(DateTime(2028, 1, 1, 23, 59));
  Open("winfirst_onday");
  EXPECT_TRUE(Manager().ClaimFirstWinReward().empty());
  WinUpTo(1);
  // The row names good 11, yet the player gets one 3001, so the drop is turned into an item before
  // it is paid.
  EXPECT_EQ(Manager().ClaimFirstWinReward(), (Rewards{{3001, 1}}));
  WinUpTo(2);
  EXPECT_TRUE(Manager().ClaimFirstWinReward().empty());
  // No Init follows the change of day, so the next win itself has to notice that a new day has
  // begun.
  PassMinutes(1);
  WinUpTo(3);
  EXPECT_FALSE(Manager().IsFirstWinFinishedInLife());
}

// An entry 30001 lists the undos, matches and shuffles received, then their source.
class ActivityTelemetry : public Activities {
 protected:
  ActivityTelemetry() { LogEventHelper::SetInited(); }

  // As a member initialiser this runs before the constructor's body, so the recorder is in place
  // when the log helper is marked as initialised.
  tests::RecordingAnalytics& analytics = tests::RecordingAnalytics::Install();
};

TEST_F(ActivityTelemetry, ADirectGiftIsLoggedByNumberAndAnAdsGiftByItsPlainContents) {
  Open("activity_dailybouns");
  Post(E_NOTIFY_DAILY_BONUS_TAKE_REWARD);
  Post(E_NOTIFY_DAILY_BONUS_WATCH_AD);
  EXPECT_THAT(analytics.Take(), ElementsAre("gift_0_claim", "gift_1_claim", StartsWith("got_items entry=5 ")));
  // The ad gift is logged with 2 matches, its contents before the ad's factor of 3, although the
  // player receives 6.
  EXPECT_THAT(TakeEntries(), ElementsAre("61002 0|||", StartsWith("30001 0,2,0|5|")));
}

TEST_F(ActivityTelemetry, OnlyTheLastFlipChanceAndAWonFlipAreLogged) {
  Open("activity_fanfan", R"("Refresh": 1, "LimitedTimes": 2, "LevelStep": 1)");
  // The first win earns a chance without a report, the second earns the last one and is reported,
  // and the third is over the limit.
  for (int win = 0; win < 3; ++win) Manager().OnGameWin(-1);
  for (const bool won : {false, true}) Post(E_NOTIFY_FLOP_GAME_RESULT, won);
  EXPECT_THAT(analytics.Take(), ElementsAre("flop_chance", StartsWith("got_items entry=4 "), "flop_win"));
  EXPECT_THAT(TakeEntries(), ElementsAre("60001 |||", StartsWith("30001 3,0,0|4|")));
}

TEST_F(ActivityTelemetry, FishTasksAndTheChestsThatTheyOpenAreCountedFromOne) {
  Open("activity_savefish");
  WinUpTo(4);
  // Each of the four wins reports a chest. The fish of levels 2 and 3 complete the two tasks, and
  // level 4 adds no task report.
  EXPECT_THAT(analytics.Take(), ElementsAre("victory_chest_get", "victory_chest_get", "dailytask_finished_1",
                                            "victory_chest_get", "dailytask_finished_2", "victory_chest_get"));
  EXPECT_THAT(TakeEntries(), ElementsAre("62001 1|||", "62001 2|||"));

  // Index 1 is reported as task 2. Its 5 hearts open the chest at 3 but not the one at 6. The task
  // itself gives hearts alone, hence 0,0,0, and the chest gives one match. The second claim leaves
  // no trace.
  for (int claim = 0; claim < 2; ++claim) Post(E_NOTIFY_SAVE_FISH_ACTIVITY_TAKE_DAILY_TASK_REWARD, 1);
  EXPECT_THAT(analytics.Take(), ElementsAre("dailytask_claim_2", StartsWith("got_items entry=6 "),
                                            "dailytask_weenky_claim1", StartsWith("got_items entry=7 ")));
  EXPECT_THAT(TakeEntries(),
              ElementsAre("62002 2|||", StartsWith("30001 0,0,0|6|"), "62003 1|||", StartsWith("30001 0,1,0|7|")));
}

TEST_F(ActivityTelemetry, TheFirstWinIsLoggedWhenGrantedAndWhenOpened) {
  Open("winfirst_onday");
  WinUpTo(2);
  // The second win of the day grants nothing and the second claim opens nothing, so each entry
  // appears once.
  for (int claim = 0; claim < 2; ++claim) Manager().ClaimFirstWinReward();
  EXPECT_THAT(TakeEntries(), ElementsAre("64001 |||", "64002 |||", StartsWith("30001 1,0,0|10|")));
}

}  // namespace
}  // namespace ZtGame
