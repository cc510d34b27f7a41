/*
 * Ends levels on a running board and checks what a win, loss, retry, revive or quit does to the
 * player's level, stars, streak and loss count, and which screen follows. A test first prepares
 * the player's state, then ends the level at once through Win or Lose or plays it with
 * BoardPlayer, and goes on by tapping the dialogs' buttons. The player's data and the loss
 * statistics live in singletons, which the tests read directly after each step.
 */
#include "framework/events/zt_event_center.h"
#include "game/app/dev_progress.h"
#include "game/app/dev_screens.h"
#include "game/app/scenes/scene_data_tunnel.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/online/ads/ad_business_data.h"
#include "game/play/window/game_over_base.h"
#include "game/play/window/game_window.h"
#include "game/play/window/win_streaks.h"
#include "platform/clock.h"
#include "tests/support/board_fixture.h"

namespace tests {
namespace {

using namespace ZtGame;

// Past the levels that move the difficulty, and neither hard, special nor followed by a brain game.
constexpr int kLateLevel = 23;

class LevelEnd : public BoardFixture {
 protected:
  static UserCacheMgr& Player() { return UserCacheMgr::Instance(); }
  static GameWindow& Window() { return *Board().gameWindow; }
  static int LossesInARow() { return GameBattlePersistentDataHelper::Instance().GetContinuousFailCount(); }

  // The extra step runs last, so it can build on the prepared level. Preparing level 7 and then
  // skipping to 23, for example, opens 7 as a replay while 23 is the current level.
  void StartWithStreak(int level, int streak, Action alsoPrepare = [] {}) {
    StartPrepared([=] {
      DevProgress::PrepareLevel(level);
      for (int i = 0; i < streak; ++i) Player().StarWinStreakAdd();
      alsoPrepare();
    });
  }
  static void Await(std::string_view path) {
    ASSERT_TRUE(RunUntil([&] { return Find(path); })) << path;
  }
  // Ends the level without playing it.
  static void Win() {
    Window().gameOverBase->GameSucess();
    Await("DialogNewGameWin");
  }
  static void Lose() {
    Window().gameOverBase->GameFailed();
    Await("DialogGameFail");
  }
  // Taps the buttons and waits for the next level's board.
  void GoOn(std::initializer_list<std::string_view> buttons) {
    // The reference turns null once the old board is destroyed. Waiting for that first keeps the
    // old board from being taken for the next level's.
    const Ref<TileItemManager> old = Board();
    for (const std::string_view button : buttons) driver.Tap(button);
    ASSERT_TRUE(RunUntil([&] { return !old && CurrentBoard(); }));
    Settle();
  }
  // Makes one move per poll and stops at the first one that lifts the progress above the mark, so
  // the real progress lies somewhat higher.
  void PlayUntil(float progress) {
    BoardPlayer player(driver);
    ASSERT_TRUE(RunUntil([&] {
      player.TapNext();
      return Board().CalculateTotalProgress() > progress;
    }));
  }
  // The map level and its streak of 3 are prepared as usual, and the challenge's data is pushed on
  // top. This gives the challenge a streak and a loss count that it could spoil.
  void StartChallenge() {
    StartWithStreak(kLateLevel, 3, [] {
      ToChallengeGameSceneData data;
      data.SetLevelId("1_1_1");
      data.SetIntLevelId(kLateLevel);
      SceneDataTunnel::Instance().PushData(data);
    });
  }
  // The losses that the statistics hold after the application has quit and started again.
  int LossesAfterQuitting() {
    Restart();
    GameBattlePersistentDataHelper::Instance().Initialize();
    return LossesInARow();
  }
};

// The streak of 3 earns 3 stars and grows to 4. The win value starts at 1 and gains the square of
// the 2 earlier unbeaten wins, 1 + 4 = 5.
TEST_F(LevelEnd, AFirstTryWinIsBookedOnce) {
  StartWithStreak(kLateLevel, 3, [] { WinStreaks{.flawless = 2, .unbeaten = 2, .winLoseValue = 1}.Store(); });
  EXPECT_EQ(Window().textpro_StarCount->GetText(), "x3");
  SolveBoard(driver);
  // The board is already solved, so this repeated event must change nothing. A second booking
  // would show in the level, the stars or the streak below.
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_PROGRESS_UPDATE);
  Settle();
  EXPECT_EQ(Player().GetCurrentLevel(), kLateLevel + 1);
  EXPECT_EQ(Player().CurrentStarCount(), 3);
  EXPECT_EQ(Player().StarWinStreak(), 4);
  EXPECT_EQ(WinStreaks::Load(), (WinStreaks{3, 3, 5}));
  EXPECT_EQ(InterstitialAdBusinessData::Instance().GetAdWeight(),
            GameMapDataManager::Instance().GetMapGameLevelConfig(kLateLevel)->AdScoreOnPass);
}

// Retrying costs the streak, so the first press leaves the dialog open and the streak at 3, and
// only the second sets it to 0. The win after that counts as the first of a new streak and earns 1
// star.
TEST_F(LevelEnd, ARetryIsWarnedOfAndEarnsOneStar) {
  StartWithStreak(kLateLevel, 3);
  Lose();
  driver.Tap("RightButton");
  Settle();
  ASSERT_TRUE(Find("DialogGameFail")) << "the first press only warns";
  EXPECT_EQ(Player().StarWinStreak(), 3);
  GoOn({"RightButton"});
  EXPECT_EQ(Player().StarWinStreak(), 0);
  Win();
  EXPECT_EQ(Player().CurrentStarCount(), 1);
  EXPECT_EQ(Player().StarWinStreak(), 1);
}

TEST_F(LevelEnd, AReplayedLevelEarnsNothingAndLeadsToTheCurrentOne) {
  StartWithStreak(7, 2, [] { DevProgress::SkipToLevel(kLateLevel); });
  EXPECT_FALSE(Window().tra_Star->IsActiveSelf());
  Win();
  EXPECT_EQ(Player().CurrentStarCount(), 0);
  EXPECT_EQ(Player().StarWinStreak(), 2);
  EXPECT_TRUE(Find("smallBg"));
  // The replayed level is 7, yet the button leads to the current level and not to 8.
  GoOn({"NextButton"});
  EXPECT_EQ(Board().LevelId(), kLateLevel);
}

TEST_F(LevelEnd, StarsCountTwiceInTheDoubleStarWindow) {
  // The window is prepared with an end time ten minutes ahead and the level before this one as its
  // last. A streak of 1 is worth 2 stars, doubled to 4 on the board and in the booking alike.
  StartWithStreak(kLateLevel, 1, [] {
    Player().SetDoubleStarEndLevelAtLastTime(kLateLevel - 1);
    Player().SetDoubleStarEndTime(platform::Now().AddMinutes(10).ToBinary());
  });
  Settle();
  EXPECT_EQ(Window().textpro_StarCount->GetText(), "x4");
  Win();
  EXPECT_EQ(Player().CurrentStarCount(), 4);
  EXPECT_TRUE(Find("DoubleNode"));
  EXPECT_FALSE(Find("NextButton"));
}

TEST_F(LevelEnd, ARevivePutsThreeTilesBackAndTakesNoTapUntilTheirFacesShow) {
  StartLevel(9);
  FillBar(driver, 7);
  driver.Tap("ReviveButton");
  ASSERT_TRUE(RunUntil([] { return !Board().bool_isGameOver; }));
  // The bar held 7 tiles and the revive returned 3, so 4 remain. Tapping in each of these frames
  // must not add a fifth.
  for (int frame = 0; frame < 80; ++frame) Tap(*Board().FreeTiles().front());
  EXPECT_EQ(Board().SlotValidTileCount(), 4);
  Settle();
  // The bar fills again after settling, so the taps were held off only for a time.
  FillBar(driver, 5);
}

TEST_F(LevelEnd, TheSmallNextButtonSkipsTheBrainGameThatIsDue) {
  // The brain game belongs to level 22, the one before the current level, so it comes up on the
  // way from the replayed level 7 to 23. Skipping it marks it as finished, so it does not stay
  // due.
  StartWithStreak(7, 0, [] {
    DevProgress::SkipToLevel(kLateLevel);
    Player().SetBrainTrainLevelStatus(kLateLevel - 1, PLAYING_STARTED);
  });
  Win();
  EXPECT_TRUE(Find("brainModeButton"));
  GoOn({"NextButtonSmall"});
  EXPECT_EQ(Board().LevelId(), kLateLevel);
  EXPECT_EQ(Player().GetBrainLevelStatus(kLateLevel - 1), PLAYING_FINISHED);
}

TEST_F(LevelEnd, NextAfterTheLastLevelLeadsHome) {
  // No level can follow the largest int, so the button has no board to open and must lead to the
  // lobby.
  StartWithStreak(7, 0, [] { DevProgress::SkipToLevel(std::numeric_limits<int>::max()); });
  Win();
  driver.Tap("NextButton");
  Await("LobbyHome");
}

TEST_F(LevelEnd, ALevelWithoutARowCanBeLeft) {
  // The screen pushes an id that has no level row, which leaves the scene without a level to
  // build. That is logged as an error, but the settings button must still work as the way out.
  DevScreens::Instance().Add({.Name = "missing", .Scene = EnumSceneName::GameScene, .Prepare = [] {
                                ToGameSceneData data;
                                data.SetLevelId("99999");
                                SceneDataTunnel::Instance().PushData(data);
                              }});
  StartAt("missing");
  EXPECT_FALSE(TakeErrors().empty());
  Click(*Find("Button_Set"));
  Settle();
  Click(*Find("imgContactUs/Button"));
  Await("LobbyHome");
}

TEST_F(LevelEnd, AChallengeLeavesTheMapLevelsStreakAndLossesAlone) {
  StartChallenge();
  Lose();
  EXPECT_EQ(Find("Center/Bg/level")->Require<Text>().GetText(), "Week 1");
  // One press is enough here, unlike on a map level with the same streak, because a challenge does
  // not put that streak at stake.
  GoOn({"RightButton"});
  EXPECT_EQ(Board().gameData->LevelId(), "1_1_1");
  EXPECT_EQ(Player().StarWinStreak(), 3);
  // On a map level, quitting at this progress counts as a loss, so the 0 covers both the quit and
  // the failure before it.
  PlayUntil(0.6f);
  EXPECT_EQ(LossesAfterQuitting(), 0);
}

// Quitting counts as a loss only from a certain progress on. This test and the next one hold that
// point between 0.3 and 0.6 without fixing it exactly.
TEST_F(LevelEnd, QuittingEarlyIsNoLoss) {
  StartLevel(9);
  PlayUntil(0.3f);
  EXPECT_EQ(LossesAfterQuitting(), 0);
}

TEST_F(LevelEnd, QuittingLateIsALoss) {
  StartLevel(9);
  PlayUntil(0.6f);
  EXPECT_EQ(LossesAfterQuitting(), 1);
}

// The failure has already been booked when the dialog shows. The progress alone would make this
// quit a loss too, so the level must not be counted twice.
TEST_F(LevelEnd, QuittingOverTheFailDialogIsNoSecondLoss) {
  StartLevel(9);
  PlayUntil(0.6f);
  Lose();
  EXPECT_EQ(LossesAfterQuitting(), 1);
}

}  // namespace
}  // namespace tests
