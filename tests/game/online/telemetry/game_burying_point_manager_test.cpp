/*
 * Checks the telemetry hub, which turns game events into named analytics events and numbered
 * action log entries. Both outputs are collected and emptied on reading, so an expectation covers
 * what happened since the last look. The hub and the battle statistics are shared objects whose
 * state, such as the reason for entering or the uses of props, is set before the call that reports
 * it. The expected texts fix the order of the values as well as the values themselves.
 */
#include "game/online/telemetry/game_burying_point_manager.h"

#include <gmock/gmock.h>

#include "framework/telemetry/log_event_helper.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "game/data/ids/const_slots.h"
#include "game/data/ids/goods_ids.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/online/telemetry/board_reporter.h"
#include "tests/support/action_log_entries.h"
#include "tests/support/player_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ZtGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using tests::TakeEntries;

class TelemetryHubTest : public tests::PlayerFixture {
 protected:
  TelemetryHubTest() { LogEventHelper::SetInited(); }

  // Member initialisers run before the constructor's body, so the recorder is installed by the
  // time the event helper is marked as initialised.
  tests::RecordingAnalytics& analytics = tests::RecordingAnalytics::Install();
  GameBuryingPointManager& hub = GameBuryingPointManager::Instance();
  GameBattlePersistentDataHelper& statistics = GameBattlePersistentDataHelper::Instance();
  const BoardFacts facts{.totalProgress = 0.456f, .tilesOnBoard = 20, .validSlotTiles = 7, .waitingShells = 3};
};

TEST_F(TelemetryHubTest, TheFunnelOnlyMovesForward) {
  hub.FBFirstOpen();
  hub.GameStep(GameStepEnum::GameLoadEnd);
  // Loading has already been reported as ended with step 5, so this earlier step is dropped.
  hub.GameStep(GameStepEnum::GameLoadStart);
  {
    // The board exists only for this block. Its four calls add a single step, 8.
    const BoardReporter board([&] { return facts; });
    hub.FBClickTile(1, 2);
    hub.FBRemoveTile(2, 3);
    hub.FBRemoveTile(1, 3);
    hub.FBRemoveTile(1, 6);
  }
  hub.FBTreasureChestShow();
  EXPECT_THAT(analytics.Take(), ElementsAre("step_1", "step_5", "Normal_step_8", "step_21"));
  EXPECT_THAT(TakeEntries(), ElementsAre("100009 1|||", "100009 5|||", "100009 8|||", "100009 21|||"));
}

TEST_F(TelemetryHubTest, LevelEndEventsDependOnTheLevelAndItsPlays) {
  // Two plays take the "first" event away from level 201, while the unplayed level 21 gives both
  // events. Level 202 gives none.
  for (int play = 0; play < 2; ++play) Cache().IncreasePlayingTime(201);
  for (const int level : {21, 201, 202}) hub.FBGameOver(GameResult::Failed, level, 1);
  hub.FBGameOver(GameResult::Success, 1, 0);
  EXPECT_THAT(analytics.Take(), ElementsAre("Normal_first_level21_fail", "Normal_level21_fail", "Normal_level201_fail",
                                            "Normal_level1_pass", "step_9"));
}

TEST_F(TelemetryHubTest, LevelRecordsListTheirValuesInTheServersOrder) {
  const BoardReporter board([&] { return facts; });
  hub.MTFirstGameResultDo(TileGameType::Normal, EnumGameFeature::None, 2, false, true, 77);
  EXPECT_THAT(TakeEntries(), IsEmpty());

  // Level 2 is played once and level 1 twice, so a count taken from the wrong level would show in
  // the records.
  for (const int level : {1, 1, 2}) Cache().IncreasePlayingTime(level);
  Const::Slots().HotUpdateConfig.Version = "v9";
  hub.gameEnterReason = EnumEntryGameLevel::RetryBtnOnSetting;
  hub.gameOverMTType = GameMTOperateType::GAME_OVER_RESULT_NORELIVE;
  hub.SetGameDiffValue(DifficultyGrade::HighDiff);
  hub.MTGameStart(TileGameType::Normal, EnumGameFeature::None, 2, 77);
  // One use of 3001, two of 3002 and three of 3005 differ on purpose, so that a swapped position
  // is visible. The 3 appears apart from the others, after the reward index 6.
  for (const int prop : {3001, 3002, 3002, 3005, 3005, 3005}) statistics.UpdateGoodsUseage(prop);
  statistics.SetCollectRewardIndex(6);
  // The record holds 120000, so the fraction of the 12.7 seconds is dropped. The progress of 0.456
  // likewise becomes 45 in the normal record, but stays 0.456 in the challenge's.
  AdvanceClock(platform::TimeSpan::FromSeconds(12.7));
  hub.MTFirstGameResultDo(TileGameType::Normal, EnumGameFeature::None, 2, true, false, 77);
  hub.gameOverMTType = GameMTOperateType::CHALLENGE_GAME_OVER_RESULT_RELIVE;
  hub.MTFirstChallengeGameResultDo(TileGameType::Challenge, "1_2_3", 88, false, false);
  EXPECT_THAT(TakeEntries(),
              ElementsAre("20001 0|3,2,1,5,v9,0,2,77||", "20002 0|3,2,1,45,1,1,2,0,v9,6,0,3,2,120000,77||",
                          "21003 1_2_3,88,0,0.456,0,1,2,0|||"));
}

TEST_F(TelemetryHubTest, DangerCountsFollowTheSlotBar) {
  const BoardReporter board([&] { return facts; });
  hub.SetGameDiffValue(DifficultyGrade::LowDiff);
  // This 7 is cleared again and must be missing from the list, which then reads 3_5_6_4 in the
  // order of the calls.
  hub.SetDangerousWithCount(7);
  hub.ClearDangerousWithCount();
  for (const int count : {3, 5, 6, 4}) hub.SetDangerousWithCount(count);
  // The slot counts leave with this call, and the later ones add no second 82000 entry. The
  // closing 30 is the board's 20 tiles, 7 in the slots and 3 waiting shells.
  hub.MTUserInDangerous(9, true);
  statistics.UpdateGoodsUseage(GoodsIDs::GourGlassId);
  hub.MTUserInDangerous(9, true);  // A win with help says nothing of the level.
  hub.MTUserInDangerous(9, false);
  EXPECT_THAT(TakeEntries(), ElementsAre("82000 9,1,1,1|3_5_6_4||", "83000 9|1|2|30", "83000 9|0|2|30"));
}

TEST_F(TelemetryHubTest, ReportsPropsGainedAndRewardedAds) {
  // The later entry for 3001 replaces the earlier one, so 2 is reported and not 9 or 11. Item 1001
  // is not among the reported props, and the missing 3002 is given as 0.
  const std::vector<RewardItemCfg> goods = {{3001, 9}, {3004, 1}, {1001, 50}, {3005, 3}, {3001, 2}};
  hub.MTGetGameItem(goods, EnumEntryGetGameItem::ChestBox);
  hub.MTRewardAdDo(GoodsIDs::DiceId, true);
  EXPECT_THAT(TakeEntries(), ElementsAre("30001 2,0,1|1|3|1", "50005 4|1||"));
  EXPECT_THAT(analytics.Take(), ElementsAre("got_items entry=1 gourGlassId=2 magicWandId=0 diceId=1 lightId=3",
                                            "get_reward_from_reward_ad from=4 success=1"));
}

TEST_F(TelemetryHubTest, LanguageAndBannerAreReportedOnceAndDaysByTheList) {
  // Of these three levels only 5 leaves an event.
  for (const int level : {6, 5, 4}) hub.FBShowBanner(level);
  // The game is opened before the clock moves, so the openings fall on days 0, 7, 13 and 13 after
  // the start. Counted from one these are 1, 8, 14 and 14; day 8 is not reported, and a day may be
  // reported twice. The language is reported at the first opening only.
  for (const int daysLater : {7, 6, 0, 0}) {
    hub.OpenSoftware();
    AdvanceClock(platform::TimeSpan::FromDays(daysLater));
  }
  EXPECT_THAT(analytics.Take(),
              ElementsAre("banner_show_5", "language_match systemLanguage=English selectLanguage=English (en)",
                          "day1_open", "day14_open", "day14_open"));
}

}  // namespace
}  // namespace ZtGame
