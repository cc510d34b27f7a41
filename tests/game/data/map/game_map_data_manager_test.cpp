/*
 * Takes a player through the levels and checks what the map works out from the tables and the
 * stored records: the next level, rewards, grades, double star windows and feature gates. Tests
 * write the rows they need, book results with WinUpTo, StartGameToRecord or LevelPassed, move the
 * clock where time matters, and then question Map(). Server messages go straight into
 * ServerToClientData and pushes are read from SyncDataToServer, with no network between. Tests
 * that depend on local time run once for each zone in kTimeZones.
 */
#include "game/data/map/game_map_data_manager.h"

#include "framework/config/config_manager.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_prefs_helper.h"
#include "game/data/map/feature_data_manager.h"
#include "game/data/pets/pet_data_manager.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "schemas/game_sync.pb.h"
#include "tests/support/progress_fixture.h"

namespace ZtGame {
namespace {

using platform::DateTime;
using MapProgress = tests::ProgressFixture;
using MapProgressInZone = tests::InEveryZone<MapProgress>;
INSTANTIATE_TEST_SUITE_P(Zones, MapProgressInZone, ::testing::ValuesIn(tests::kTimeZones));

// Builds a restore message with a highest level and the details of a single level. The levels in
// between are left unlisted, so a test can see how the client fills them in.
PSyncChangesGameLevelRsp ServerProgress(int maxLevel, int listedLevel) {
  PSyncChangesGameLevelRsp message;
  message.set_currentmaxlevel(maxLevel);
  PSyncGameLevel& level = *message.add_gamelevels();
  level.set_levelid(listedLevel);
  level.set_playingstatus(PLAYING_REWARDED);
  level.set_playtimes(4);
  return message;
}

TEST_F(MapProgress, ACountryTableOverridesTheFirstLevelsAndUnknownCountriesShareOne) {
  WriteTable("map_gamelevel_br", R"([{"LevelId": 1, "FillId": 71}, {"LevelId": 2, "FillId": 72}])");
  WriteTable("map_gamelevel_us", R"([{"LevelId": 1, "FillId": 91}])");
  // There is no table for jp, so it gets the rows of br, whose first level has layout 71. The
  // default group keeps the plain table, where the layout is 0.
  for (const auto& [country, fillId] : std::map<std::string, int>{{"default", 0}, {"br", 71}, {"jp", 71}, {"us", 91}}) {
    LocalPrefsHelper::SetString("abtest_country", country);
    const auto levels = Map().GetMapGameLevelConfig();
    // A country table replaces rows and does not shorten the list: us names one level, yet the
    // full count remains and level 3 still comes from the default rows.
    ASSERT_EQ(std::ssize(levels), kLevelCount) << country;
    EXPECT_EQ(levels[0].FillId, fillId) << country;
    EXPECT_EQ(levels[2].LevelId, 3) << country;
  }
}

// A hot update installs new tables mid-game and clears the table cache; every group must then play the new rows.
TEST_F(MapProgress, ACountryTableFollowsAHotUpdate) {
  WriteTable("map_gamelevel_br", R"([{"LevelId": 1, "FillId": 71}])");
  LocalPrefsHelper::SetString("abtest_country", "br");
  // Reads the rows once before the update, so that there is an older result which must not be
  // served again afterwards.
  ASSERT_EQ(Map().GetMapGameLevelConfig()[0].FillId, 71);

  const std::filesystem::path hot = DataDir() / "hot";
  platform::WriteFileAtomically(hot / "map_gamelevel_br.json", R"([{"LevelId": 1, "FillId": 81}])");
  platform::WriteFileAtomically(hot / "map_gamelevel_default.json",
                                R"([{"LevelId": 1}, {"LevelId": 2, "FillId": 82}])");
  ZtFramework::GlobalInfo::Instance().UnzipGameConfigLocalPath = hot.string();
  // Has to follow the change of path, so that the next read fills the emptied cache from the new
  // folder.
  ZtFramework::ConfigManager::Instance().Clear();
  for (const std::string country : {"br", "default"}) {
    LocalPrefsHelper::SetString("abtest_country", country);
    const auto levels = Map().GetMapGameLevelConfig();
    EXPECT_EQ(levels[0].FillId, country == "br" ? 81 : 0) << country;
    // The new br table names only level 1, so level 2 comes from the new default table in both
    // groups.
    EXPECT_EQ(levels[1].FillId, 82) << country;
  }
}

TEST_F(MapProgress, ChaptersCoverLevelsOutsideTheirBounds) {
  // Level 0 falls to the first chapter and level 99 to the last, while 20 and 21 lie on either
  // side of the border between them.
  for (const auto& [level, chapter] : std::map<int, int>{{0, 1}, {20, 1}, {21, 2}, {99, 2}}) {
    EXPECT_EQ(Map().GetMapChapterConfig(level)->Id, chapter) << level;
  }
  EXPECT_EQ(Map().MaxLevelId(), 40);
}

TEST_F(MapProgress, ABrainGameComesBetweenItsLevelAndTheNext) {
  WriteLevels({{3, R"("GameType": 1, "IsSolid": 2)"}});
  WriteTable("map_gamelevel_brain", R"([{"LevelId": 2}])");
  ReloadPlayer();
  // A reference to a running count, so the check at the end sees the posts made after this line.
  const int& finishedEvents = CountPosts<int>(ZtEventType::E_NOTIFY_FINISHED_GAME_LEVEL);
  EXPECT_EQ(Map().GetNextGameLevelData().LevelId, 1);

  WinUpTo(2);
  EXPECT_EQ(Map().GetNextGameLevelData().LevelId, 2);
  // Level 2 is won, but its brain game is still to come, so the same level id is returned with
  // another game type.
  EXPECT_EQ(Map().GetNextGameLevelData().GameType, EnumGameFeature::BrainTrain);

  // Passing level 2 a second time finishes its brain game, and only then does level 3 follow.
  Map().LevelPassed(2);
  const MapLevelData next = Map().GetNextGameLevelData();
  EXPECT_EQ(next.LevelId, 3);
  EXPECT_EQ(next.GameType, EnumGameFeature::SaveFish);
  // The table holds 2 here, so a value other than 0 and 1 also counts as true.
  EXPECT_TRUE(next.IsSolid);
  // Levels 1 and 2 account for both posts; finishing the brain game adds none.
  EXPECT_EQ(finishedEvents, 2);
}

TEST_F(MapProgress, BookedResultsSurviveACrash) {
  WinUpTo(1);
  Step();
  ReloadPlayer();
  EXPECT_EQ(Map().GetCurrentPlayingLevel(), 2);

  Map().StartGameToRecord(2);
  Map().StartGameToRecord(1);
  // Starting the earlier level 1 again does not move the entered level back from 2.
  EXPECT_EQ(Map().EnterLevelId(), 2);
  Map().LevelFailed(2);
  Step();
  ReloadPlayer();
  ASSERT_TRUE(Cache().GetLevelData(2));
  EXPECT_EQ(Cache().GetLevelData(2)->failtimes(), 1);
}

TEST_F(MapProgress, ALevelRewardCanBeTakenOnceAfterTheWin) {
  const std::string reward = R"("Rewards": [{"GoodsId": 3001, "Num": 2}])";
  WriteLevels({{2, reward}, {5, reward}});
  EXPECT_FALSE(Map().CanTakeLevelReward(2));
  WinUpTo(2);
  // Level 1 is won but its row names no reward, so there is nothing to take.
  EXPECT_FALSE(Map().CanTakeLevelReward(1));
  ASSERT_TRUE(Map().CanTakeLevelReward(2));
  // The call both grants the reward and returns it, which is why the next check finds the goods
  // and a second claim is refused.
  EXPECT_EQ(Map().GetLevelReward(2), (std::vector<RewardItemCfg>{{3001, 2}}));
  EXPECT_EQ(Gained(3001), 2);
  EXPECT_FALSE(Map().CanTakeLevelReward(2));
  EXPECT_TRUE(Map().GetLevelReward(kLevelCount + 1).empty());

  // Gives the level that carries the n-th reward: here the first is on level 2 and the second on
  // level 5. A count past the last reward stays at 5, and 0 gives 0.
  for (const auto& [n, level] : std::map<int, int>{{0, 0}, {1, 2}, {2, 5}, {9, 5}}) {
    EXPECT_EQ(Map().GetLevelByRewardCount(n), level) << n;
  }
}

TEST_F(MapProgress, TheBattlePetStandsInForTheFishUnlessTheLevelGivesAnEgg) {
  const std::string fishLevel = R"("GameType": 1, "SaveFishLevelId": 1)";
  WriteLevels({{2, fishLevel},
               {4, R"("GameType": 1, "SaveFishLevelId": 99)"},
               {6, fishLevel + R"(, "Rewards": [{"GoodsId": 8002, "Num": 1}])"},
               {8, fishLevel}});
  WriteTable("match_tbsavefishkeyconfig", R"([{"LevelId": 1, "FishType": 7002}])");
  using Icons = std::vector<std::string>;
  EXPECT_EQ(Map().GetNextFishIdFromLevel(1, 1), Icons{"FishPrefab_2"});
  PetDataManager::Instance().SwitchBattlePet(7005);
  // Looks for three fish beyond level 3 and finds two. Level 4 names a fish row that does not
  // exist and is skipped, level 6 gives an egg and keeps its own fish 7002, and level 8 shows the
  // battle pet 7005 instead.
  EXPECT_EQ(Map().GetNextFishIdFromLevel(3, 3), (Icons{"FishPrefab_2", "FishPrefab_5"}));
}

TEST_F(MapProgress, HelpUsedLowersTheGrade) {
  // The ranges turn a win rate into a grade: 90 to 100 gives 3, 80 to 89 gives 2, 60 to 79 gives 1
  // and 10 to 59 gives 7. Rates below 10 are left out on purpose by the table, so the last check
  // can fall outside.
  WriteTable("tt_range", R"({"MaxLevelUsagePrev": 2, "MaxLevelUsageCurrent": 1, "PowerUpUndoWeight": 0.5,
    "ReviveWeight": 4, "PrevLevelsAmount": 2, "Ranges": [{"Diff": 3, "From": 90, "To": 100},
    {"Diff": 2, "From": 80, "To": 89}, {"Diff": 1, "From": 60, "To": 79}, {"Diff": 7, "From": 10, "To": 59}]})");
  EXPECT_EQ(Map().GetLevelGrade(1), 3);
  Map().StartGameToRecord(1);
  Cache().UpdateLevelDataWithUndo(1);
  EXPECT_EQ(Map().GetLevelGrade(1), 1);  // a win rate of 65
  EXPECT_EQ(Map().GetLevelGrade(2), 2);  // 85
  // The undo on level 1 also lowers the next level's grade, but by level 3 its effect is too small
  // to leave the top range.
  EXPECT_EQ(Map().GetLevelGrade(3), 3);
  Cache().UpdateLevelDataWithRevive(1);
  EXPECT_EQ(Map().GetLevelGrade(1), 7);  // 0, which no range holds
}

TEST_P(MapProgressInZone, ADoubleStarWindowOpensEveryTenLevels) {
  using enum DoubleStarState;
  WinUpTo(14);
  EXPECT_EQ(Map().IsDoubleBlueStar(10), (DoubleStarStatus{Inactive, 0}));
  // The window opens with the win of level 20, so five levels remain at level 15.
  EXPECT_EQ(Map().IsDoubleBlueStar(15), (DoubleStarStatus{Waiting, 5}));

  WinUpTo(20);
  // Taken right after the win that opens the window, because the end is fixed at that moment; the
  // wins of levels 21 and 22 must not move it.
  const int64_t end = platform::Now().AddMinutes(10).ToBinary();
  PassMinutes(9);
  WinUpTo(22);
  EXPECT_EQ(Map().IsDoubleBlueStar(23), (DoubleStarStatus{Open, end}));
  // Brings the clock exactly to the end, which already counts as over.
  PassMinutes(1);
  EXPECT_EQ(Map().IsDoubleBlueStar(23).State, Ending);

  Map().Initialize();
  // Nine levels on from 23 is level 32, ten past the last win at 22 and not the next multiple of
  // ten.
  EXPECT_EQ(Map().IsDoubleBlueStar(23), (DoubleStarStatus{Waiting, 9}));
}

TEST_P(MapProgressInZone, TheFirstWinOfADayFollowsLocalMidnight) {
  SetNow(DateTime(2027, 12, 31, 23, 58));
  WinUpTo(1);
  EXPECT_TRUE(Map().IsFirstWinInNowDay(1));
  WinUpTo(2);
  EXPECT_FALSE(Map().IsFirstWinInNowDay(2));
  // Two minutes after 23:58 it is exactly midnight, the first moment of the new day and here also
  // of a new year.
  PassMinutes(2);
  WinUpTo(3);
  EXPECT_TRUE(Map().IsFirstWinInNowDay(3));
  EXPECT_FALSE(Map().IsFirstWinInNowDay(2));
}

TEST_F(MapProgress, APushListsOnlyFinishedLevelsThatTheServerLacks) {
  WinUpTo(3);
  Map().StartGameToRecord(4);
  // The server reports that it holds levels 1, 3 and 77. The player has no record of 77, which
  // must do no harm, and level 4 is started but not won, so only level 2 is left to push.
  Map().ServerToClientData(std::vector{1, 3, 77});

  const PSyncChangesGameLevel push = Map().SyncDataToServer();
  ASSERT_EQ(push.gamelevels_size(), 1);
  EXPECT_EQ(push.gamelevels(0).levelid(), 2);
  EXPECT_EQ(push.currentmaxlevel(), 3);
  EXPECT_TRUE(push.has_props());
  EXPECT_FALSE(push.has_pets());
  EXPECT_EQ(push.otherdata(), Cache().OtherData());
}

TEST_F(MapProgress, ARestoreReplacesRecordsAndPlayCountWithinTheTable) {
  WinUpTo(8);
  // A highest level of 0 does not wipe local progress, so level 9 stays next.
  Map().ServerToClientData(ServerProgress(0, 3));
  EXPECT_EQ(Map().GetCurrentPlayingLevel(), 9);

  Map().ServerToClientData(ServerProgress(5, 3));
  // Here the server's lower level wins over the eight local ones, and play goes on at level 6.
  EXPECT_EQ(Map().GetCurrentPlayingLevel(), 6);
  EXPECT_EQ(Cache().GetPlayingStatus(3), PLAYING_REWARDED);
  // Level 4 is not listed in the message but lies below the highest level, so it is filled in as
  // finished. Level 3 keeps the status the server sent.
  EXPECT_EQ(Cache().GetPlayingStatus(4), PLAYING_FINISHED);
  EXPECT_EQ(Cache().GetPlayingTime(), 8);
  EXPECT_EQ(Map().EnterLevelId(), 0);
  // What came from the server counts as known to it and is not sent back.
  EXPECT_TRUE(Map().SyncDataToServer().gamelevels().empty());

  Map().ServerToClientData(ServerProgress(2'000'000'000, 3));
  // The number is cut to the size of the table, so no progress is booked for levels without a row.
  EXPECT_EQ(Cache().GetLastFinishedLevel(), kLevelCount);
}

TEST_P(MapProgressInZone, AFirstWinKeepsItsInstantThroughTheServer) {
  const int64_t wonAt = platform::TheClock().UtcNow().ToUnixSeconds();
  WinUpTo(1);
  // Goes round twice, so that a zone offset added or lost on the way would show in the second push
  // even if the first was right.
  for (int trip = 0; trip < 2; ++trip) {
    const PSyncGameLevel sent = Map().SyncDataToServer().gamelevels(0);
    EXPECT_EQ(sent.timefirstwin(), wonAt);
    Map().ServerToClientData(sent);
    // Playing the level again puts it back on the push list; otherwise the second trip would have
    // nothing to send, as the server already holds it.
    Map().StartGameToRecord(1);
  }
}

TEST_F(MapProgress, GatesOpenAtTheirLevels) {
  const FeatureDataManager& features = FeatureDataManager::Instance();
  // The map runs in order of level, which matters because wins only add up: each gate is checked
  // one win before it opens and again right after.
  for (const auto& [lastWin, key] : std::map<int, EnumFeatureKey>{
           {2, EnumFeatureKey::Banner}, {9, EnumFeatureKey::DoubleBlueStar}, {20, EnumFeatureKey::Challenge}}) {
    WinUpTo(lastWin - 1);
    EXPECT_FALSE(features.IsFeatureUnlock(key)) << lastWin;
    WinUpTo(lastWin);
    EXPECT_TRUE(features.IsFeatureUnlock(key)) << lastWin;
  }
}

TEST_P(MapProgressInZone, TheDayLockHoldsUntilLocalMidnight) {
  FeatureDataManager& features = FeatureDataManager::Instance();
  // In zones that put their clocks forward on this date the day has only 23 hours, so a lock
  // measured in hours would miss local midnight.
  SetNow(DateTime(2027, 3, 28, 1, 0));
  EXPECT_FALSE(features.IsInChangeDeivceStrictTime("activity_fanfan"));
  features.SetActivityLockOneDay();
  SetNow(DateTime(2027, 3, 28, 23, 59, 59));
  EXPECT_TRUE(features.IsInChangeDeivceStrictTime("activity_fanfan"));
  // The lock does not cover every activity: this one stays free while activity_fanfan is held.
  EXPECT_FALSE(features.IsInChangeDeivceStrictTime("activity_facebook"));
  SetNow(DateTime(2027, 3, 29));
  EXPECT_FALSE(features.IsInChangeDeivceStrictTime("activity_fanfan"));
}

}  // namespace
}  // namespace ZtGame
