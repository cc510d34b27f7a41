/*
 * Checks the record of wins, losses, payments and absences from which difficulty values are
 * computed, and how it is kept on disk. The tests feed results and events into the single shared
 * helper and read the derived values back. Because that helper outlives a test, the fixture
 * initializes it for each one, and again after a reload so that its data comes from the file.
 */
#include "game/levelgen/game_battle_persistent_data_helper.h"

#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "framework/telemetry/log_event_helper.h"
#include "platform/files.h"
#include "tests/support/player_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ZtGame {
namespace {

using namespace testing;

GameBattlePersistentDataHelper& Record() { return GameBattlePersistentDataHelper::Instance(); }

class WinLoseRecordTest : public tests::PlayerFixture {
 protected:
  WinLoseRecordTest() { Record().Initialize(); }

  void Reload() {
    ReloadPlayer();
    Record().Initialize();
  }
};

TEST_F(WinLoseRecordTest, StreaksHelpAndRevivesMakeTheValue) {
  EXPECT_EQ(Record().GetWinLostValue(30), 9);
  EXPECT_EQ(Record().GetWinLostValue(50), 8);
  for (int i = 0; i < 5; ++i) Record().UpdateGameResult(60, true, 1);
  // Five wins in a row bring the value to -25; the single loss further down wipes that out
  // completely.
  EXPECT_EQ(Record().GetWinLostValue(60), -25);

  for (const int goods : {2001, 2011, 3005, 3002}) Record().UpdateGoodsUseage(goods);
  Record().UpdateReliveGame();
  Record().UpdateGameResult(60, false, 0.49f);
  // The sum is written in two parts: the 3 from goods and the revive stays as losses are added,
  // while the part from losses grows from 1 to 2. A win clears both.
  EXPECT_EQ(Record().GetWinLostValue(60), 1 + 3);
  for (int i = 0; i < 2; ++i) Record().UpdateGameResult(60, false, 0.5f);
  EXPECT_EQ(Record().GetWinLostValue(60), 2 + 3);
  Record().UpdateGameResult(60, true, 1);
  EXPECT_EQ(Record().GetWinLostValue(60), 0);
}

TEST_F(WinLoseRecordTest, TheAverageWalksNoFurtherThanTheNumberOfFailedLevels) {
  for (const int level : {51, 52, 52, 52}) Record().UpdateGameResult(level, false, 1);
  EXPECT_EQ(Record().GetAverageFailureCount(51, 10), 0);
  for (int level = 100; level < 158; ++level) Record().UpdateGameResult(level, false, 1);
  // Levels 51 and 52 failed 1 + 3 = 4 times. With 60 failed levels the divisor is 9, short of the
  // 10 asked for.
  EXPECT_FLOAT_EQ(Record().GetAverageFailureCount(51, 10), 5 * 4 / 9.0f - 5);
  Record().UpdateGameResult(200, false, 1);
  // The 61st failed level allows the full ten: 5 * 4 / 10 - 5 = -3.
  EXPECT_FLOAT_EQ(Record().GetAverageFailureCount(51, 10), -3);
}

TEST_F(WinLoseRecordTest, AbsenceAndPurchasesCount) {
  Record().UpdateLoginTime();
  Record().UpdatePayInfo();
  EXPECT_EQ(Record().GetPayFactor(), 2);
  // 49 hours, just over two days, turn the payment factor from 2 to -2.
  PassMinutes(49 * 60);
  Record().UpdateLoginTime();
  EXPECT_EQ(Record().GetPayFactor(), -2);
  // The factor is 0 until a game is booked after the absence, then 10, 5 and 0 again as further
  // games follow.
  for (const float factor : {0, 10, 5, 0}) {
    EXPECT_EQ(Record().GetLoginTimeFactor(), factor);
    Record().UpdatePlayTime();
  }
}

TEST_F(WinLoseRecordTest, AFailureBookedAtQuitIsSaved) {
  struct Level : Component {
    // Books the failure during shutdown, so the record has to be written after components have
    // quit.
    void OnQuit() override { Record().UpdateGameResult(60, false, 0.8f); }
  };
  Scene().AddChild("level").Add<Level>();
  Record().UpdatePatternUsed({.Patterns = {4, 5}, .LevelId = 60});
  Reload();
  EXPECT_EQ(Record().GetContinuousFailCount(), 1);
  EXPECT_THAT(Record().GetPatternUsed().Patterns, ElementsAre(4, 5));
}

TEST_F(WinLoseRecordTest, AForeignFileIsDeletedAndAFailedWriteReported) {
  const std::filesystem::path file = DataDir() / "win_lost_statics.bin";
  // One file is unreadable bytes, the other is text with a believable count of 3. Neither may be
  // taken over, and both must be removed.
  for (const char* bytes : {"\x01\x02", R"({"Record": {"ContinuousFailureCount": 3}})"}) {
    platform::WriteFileAtomically(file, bytes);
    Record().Initialize();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Record().GetContinuousFailCount(), 0);
  }
  auto& analytics = tests::RecordingAnalytics::Install();
  LogEventHelper::SetInited();
  // The fault holds until the end of the scope and makes the save below fail, which must be
  // reported exactly once.
  const platform::WriteFault fault(platform::WriteStep::Write);
  Record().SaveToLocalData();
  EXPECT_THAT(analytics.Take(), ElementsAre("disk_full"));
}

}  // namespace
}  // namespace ZtGame
