/*
 * Checks three recorders of play: the click log, the record of a level and the snapshots of a
 * board. Tests feed them actions, board facts and elapsed time, then compare the last log
 * forwarded over the AI link or the recorder's own data. Facts and pictures are handed over as
 * callbacks, so a recorder sees changes made between two reports. The link is opened first
 * wherever a sent log is expected.
 */
#include <gmock/gmock.h>

#include "game/data/ids/goods_ids.h"
#include "game/online/message_json.h"
#include "game/online/telemetry/board_reporter.h"
#include "game/online/telemetry/handle_user_action_to_ai.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/online/telemetry/user_game_info_mgr.h"
#include "platform/device.h"
#include "tests/support/ai_link_fixture.h"

namespace ZtGame {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BehaviourLogsTest : public AiLinkFixture {
 protected:
  std::string LastLog() { return Last<HttpForwardReq>(Code::GR_HTTP_FORWARD_ADD_LOG_FOR_AI).body(); }
  static UserBehaviorMgr& Clicks() { return UserBehaviorMgr::Instance(); }
  static UserGameInfoMgr& Levels() { return UserGameInfoMgr::Instance(); }
};

TEST_F(BehaviourLogsTest, TheClickLogReplaysAnEarlyMapLevel) {
  Connect();
  // The pairs lie just outside what is logged: 71 is one above the last normal level, and a
  // challenge is left out even at level 5. Level 70 below is still logged.
  for (const auto& [level, type] : {std::pair{71, TileGameType::Normal}, {5, TileGameType::Challenge}}) {
    Clicks().StartGame(level, 1, type);
    // These actions must leave no trace in the next game, whose log shows neither tile 99 nor a
    // revive.
    Clicks().ClickTile(99);
    Clicks().GameRevive();
    Clicks().MTSendUserBehaviorInfo();
  }
  EXPECT_THAT(AiLogNames(), IsEmpty());

  Clicks().StartGame(70, 8, TileGameType::Normal);
  Clicks().SetClassifyGroup("New");
  Clicks().RecordStartInfo(std::vector<LoggedTile>{{1, 7}});
  // No tile has been clicked yet, so this use is logged with TileNumber 0. The next one follows
  // tile 5 and carries that number. The tiles passed here keep their new type 9, while
  // StartTileList still shows the original 7.
  Clicks().ClickProp(GoodsIDs::DiceId, {}, std::vector<LoggedTile>{{1, 9}});
  Clicks().ClickTile(4);
  Clicks().ClickTile(5);
  Clicks().ClickProp(GoodsIDs::GourGlassId, std::vector{5});
  Clicks().ClickTile(6);
  // The minute is the whole span between start and end, given as 60 seconds in the log.
  PassMinutes(1);
  Clicks().MTSendUserBehaviorInfo();

  EXPECT_THAT(AiLogNames(), ElementsAre("Tovanji_Behavior_New" + platform::App().Version));
  EXPECT_THAT(LastLog(), HasSubstr(R"("ClickNumber":[4,5,6],"PropInfoList":[)"
                                   R"({"TileNumber":0,"PropId":3004,"SelectTile":[],"TileInfo":[{"Num":1,"Type":9}]},)"
                                   R"({"TileNumber":5,"PropId":3001,"SelectTile":[5],"TileInfo":[]}],)"
                                   R"("Group":1,"StartTileList":[{"Num":1,"Type":7}],"Result":0,"Revive":0,)"));
  EXPECT_EQ(Clicks().ClickLog().endtime() - Clicks().ClickLog().starttime(), 60);
}

TEST_F(BehaviourLogsTest, TheLevelRecordCountsEachMinuteOnce) {
  Connect();
  BoardFacts facts{
      .levelId = 3, .fillId = 30, .partTileCount = 60, .tilesOnBoard = 20, .validSlotTiles = 7, .propUses = {1, 0, 2}};
  // The facts are captured by reference, so the failure counted later reaches the second report as
  // "Revive":1.
  const BoardReporter board([&] { return facts; });
  Levels().Initialize();
  Levels().StartGame();
  Levels().PropBuyCount(GoodsIDs::LightId);
  // The first report covers two minutes and the third minute follows it. The total is therefore
  // 3.0; adding the full duration at both reports would give 5.0. CompletionRate is a number of
  // tiles, 60 less 20 on the board and 7 in the slots, which makes 33.
  PassMinutes(2);
  Levels().MTSendUserGameInfo(UserGameInfoMgr::kLost);
  facts.failedCount = 1;
  PassMinutes(1);
  Levels().MTSendUserGameInfo(UserGameInfoMgr::kLeft);
  ASSERT_EQ(AiLogNames(), std::vector(2, "TovanjiGameInfo" + platform::App().Version));
  EXPECT_THAT(LastLog(),
              AllOf(HasSubstr(R"("LevelId":3,"MapId":30,"Result":2,"Revive":1,"Duration":3.0,)"),
                    HasSubstr(R"("CompletionRate":33,"TileTotal":60,"ItemAll":[1,0,2],"ItemBuyAmount":[0,0,1],)"),
                    HasSubstr(R"("TotalGameDuration":3.0,)")));

  // The half hour between the levels is recorded as 0.5 hours, and this is the second game since
  // Initialize.
  PassMinutes(30);
  Levels().StartGame();
  // Suppresses the report that follows, so the number of logs stays at 2.
  Levels().NoSendInfo();
  Levels().MTSendUserGameInfo(UserGameInfoMgr::kWon);
  EXPECT_EQ(AiLogNames().size(), 2);
  EXPECT_EQ(Levels().Record().timevalue(), 0.5f);
  EXPECT_EQ(Levels().Record().session_depth(), 2);
}

TEST_F(BehaviourLogsTest, RunsAreCountedAcrossRestarts) {
  std::vector<std::pair<int, int>> runs;
  for (const int hoursLater : {1, 23, 1, 1}) {
    // Saving ahead of Initialize happens on each pass and must not disturb the stored counters,
    // which still go on from the previous run.
    Levels().SaveGameInfo();
    Levels().Initialize();
    Levels().StartGame();
    runs.emplace_back(Levels().Record().session_id(), Levels().Record().today_id());
    Levels().SaveGameInfo();
    // The clock moves after the save, so the next pass meets the gap. One hour after the first run
    // the daily count is 2; 24 hours after it the count is 1 again, while the run id keeps rising.
    PassMinutes(60 * hoursLater);
    ReloadPlayer();
  }
  EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 1}, {4, 1}}));
}

TEST_F(BehaviourLogsTest, ASnapshotShowsWhatThePlayerCanSeeAndTake) {
  Connect();
  // Tile 3 lies squarely on 2 and 2 half on 1; a shell lies beside them.
  BoardPicture picture{.levelId = 4,
                       .totalProgress = 0.2f,
                       .waitingShells = 2,
                       .tiles = {{.number = 1, .face = 11, .order = 1, .relativePos = {0, 1}, .upTiles = {2, 3}},
                                 {.number = 2, .face = 12, .order = 2, .upTiles = {3}, .downTiles = {1}},
                                 {.number = 3, .face = 13, .order = 3, .downTiles = {1, 2}},
                                 {.number = 4, .face = 1100}},
                       .slotFaces = {11}};
  // The callback refers to the local picture, so the later change of its progress reaches the
  // recorder without another call.
  HandleUserActionToAI recorder([&] { return picture; });
  recorder.GameStartData();
  recorder.HandleTileData(false, 0, false, 3);
  EXPECT_EQ(
      MessageJson::Write(recorder.Request().userbh(0)),
      R"({"Gra":{"1":{"Array":[]},"2":{"Array":[1]},"3":{"Array":[2]},"4":{"Array":[]}},)"
      R"("Cat":{"1":11,"2":-1,"3":13,"4":1100},"Ava":[3],"Sta":[11],"Done":true,"Reward":0,"Finish":false,"A":-1})");
  EXPECT_THAT(recorder.Request().userbh(1).ava(), ElementsAre(2, 3));

  // With a progress of 0.2 neither call sends anything. At 0.3 the same call as the second one
  // does.
  recorder.SendMTUserBehavior(true);
  recorder.SendMTUserBehavior(false);
  EXPECT_THAT(AiLogNames(), IsEmpty());
  picture.totalProgress = 0.3f;
  recorder.SendMTUserBehavior(false);
  EXPECT_THAT(AiLogNames(), ElementsAre("UserTileBehavior"));
  EXPECT_THAT(LastLog(), HasSubstr(R"("Level":4,"Diff":0.0,"MaxCard":6,"UserCountry":"default")"));
}

}  // namespace
}  // namespace ZtGame
