/*
 * Exercises the player's cache: level records, help counters, star data, daily counts and the
 * stored country, together with the pop-up limits and the version comparison. Most tests change
 * the shared cache through its methods and read the outcome back, some after a save and a reload
 * to prove that it was stored. Daily counts depend on the fixture's clock and time zone, which the
 * tests set before they call the resets.
 */
#include "game/data/user/user_cache_mgr.h"

#include <gmock/gmock.h>

#include "framework/storage/local_prefs_helper.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/user/pop_ui_recommend_manager.h"
#include "game/data/user/update_app_local_data.h"
#include "platform/clock.h"
#include "tests/support/player_fixture.h"

namespace ZtGame {
namespace {

using platform::DateTime;
using UserCacheTest = tests::PlayerFixture;

TEST_F(UserCacheTest, PassingALevelFinishesAndCountsEveryLevelUpToIt) {
  EXPECT_EQ(Cache().GetLastFinishedLevel(), -1);
  EXPECT_EQ(Cache().GetCurrentLevel(), 1);
  Cache().IncreasePlayingTime(3);
  Cache().IncreasePlayingTime(4);
  // Passing 3 also finishes levels 1 and 2, which were never played, and the second pass counts
  // for them again, hence the two successes of level 1.
  Cache().LevelPassed(3);
  const int64_t firstWin = platform::Now().ToBinary();
  PassMinutes(5);
  Cache().LevelPassed(3);

  EXPECT_EQ(Cache().GetCurrentLevel(), 4);
  EXPECT_EQ(Cache().GetLevelData(1)->ShortDebugString(),
            "levelId: 1 playingStatus: PLAYING_FINISHED playTimes: 1 successTimes: 2");
  // The replay five minutes later must not move the time of the first win.
  EXPECT_EQ(Cache().GetLevelData(3)->timefirstwin(), firstWin);
  EXPECT_EQ(Cache().GetLevelData(3)->successtimes(), 2);
  EXPECT_EQ(Cache().GetPlayingStatus(4), PLAYING_STARTED);
}

TEST_F(UserCacheTest, HelpCountsOnlyUntilTheFirstWinButFailuresAlways) {
  const auto useAllHelp = [] {
    Cache().UpdateLevelDataWithUndo(1);
    Cache().UpdateLevelDataWithShuffle(1);
    Cache().UpdateLevelDataWithMatch(1);
    Cache().UpdateLevelDataWithRevive(1);
  };
  // Help used before LevelStart finds no record and must not create one.
  useAllHelp();
  EXPECT_EQ(Cache().GetLevelData(1), nullptr);
  Cache().LevelStart(1, std::vector{4, 9});
  useAllHelp();
  Cache().UpdateLevelStatus(1, PLAYING_REWARDED);
  Cache().MustSaveCache();
  // The level is already won, so help leaves the record alone and the cache clean. The failure
  // below is still counted.
  useAllHelp();
  EXPECT_FALSE(Cache().IsDirty());
  Cache().LevelFailed(1);
  Cache().MustSaveCache();

  ReloadPlayer();
  EXPECT_EQ(
      Cache().GetLevelData(1)->ShortDebugString(),
      "levelId: 1 playingStatus: PLAYING_REWARDED failTimes: 1 fillIconList: 4 fillIconList: 9 PowerUpUndoUsed: 1 "
      "PowerUpShuffleUsed: 1 PowerUpMagicMatchUsed: 1 ReviveCount: 1");
}

TEST_F(UserCacheTest, LoadingClosesBrainLevelsThatWereNeverOffered) {
  WriteTable("map_gamelevel_brain", R"([{"LevelId":5},{"LevelId":10},{"LevelId":15}])");
  // With level 12 passed, 5 lies behind the player without a status and is closed on loading, 10
  // was already started and keeps that, and 15 is still ahead.
  Cache().LevelPassed(12);
  Cache().SetBrainTrainLevelStatus(10, PLAYING_STARTED);
  Cache().MustSaveCache();

  ReloadPlayer();
  EXPECT_EQ(Cache().GetBrainLevelStatus(5), PLAYING_FINISHED);
  EXPECT_EQ(Cache().GetBrainLevelStatus(10), PLAYING_STARTED);
  EXPECT_EQ(Cache().GetBrainLevelStatus(15), PLAYING_UNSTART);
}

TEST_F(UserCacheTest, StarDataFromTheServerIsTakenUpToItsFirstFault) {
  // The cases build on one another, as each starts from the values the last one left. The streak
  // is read before the star count: in the second case 3 is taken before "many" fails, while in the
  // third the bad streak also stops the 9.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"StarCount":"5"})", R"({"StarWinStreak":"1","StarCount":"5"})"},
      {R"({"StarWinStreak":"3","StarCount":"many"})", R"({"StarWinStreak":"3","StarCount":"5"})"},
      {R"({"StarWinStreak":"x","StarCount":"9"})", R"({"StarWinStreak":"3","StarCount":"5"})"},
      {"{", R"({"StarWinStreak":"3","StarCount":"5"})"},
      {"", R"({"StarWinStreak":"3","StarCount":"5"})"},
  };
  Cache().StarWinStreakReset(false);
  Cache().MustSaveCache();
  for (const auto& [received, expected] : cases) {
    Cache().UpdateOtherData(received);
    EXPECT_EQ(Cache().OtherData(), expected) << received;
  }
  EXPECT_TRUE(Cache().IsDirty());
}

TEST_F(UserCacheTest, TheLastStarChestPriceRepeats) {
  GameCommonConfigMgr::Instance().GameCommonConfig().StarNeedCount = {10, 15};
  // The boxes already claimed select the price. Past the end of the list the last entry goes on,
  // so the third box costs 15 too.
  for (const int expected : {10, 15, 15}) {
    EXPECT_EQ(Cache().GetStarBoxNeedCount(), expected);
    Cache().AddStarBoxCount();
  }
}

TEST_F(UserCacheTest, DailyCountsTurnAtLocalMidnightInEveryZone) {
  auto& popUps = PopUIRecommendManager::Instance();
  int year = 2030;
  // POSIX zone texts count westwards: EAST-13 is 13 hours ahead of UTC and WEST+11 is 11 hours
  // behind.
  for (const char* zone : {"UTC0", "EAST-13", "WEST+11"}) {
    SCOPED_TRACE(zone);
    SetTimeZone(zone);
    // Each zone gets a later year, so the counts left by the zone before it are out of date and
    // cannot affect it.
    SetNow(DateTime(++year, 12, 31, 0, 1));
    popUps.Init();
    popUps.IncreasePop("Flop");
    Cache().CheckAndResetShopFreeCoinCount();

    // Almost 24 hours later it is still the same local day, so the pop counts and the refresh time
    // stays at 0:01. Two minutes more cross midnight.
    SetNow(DateTime(year, 12, 31, 23, 59));
    popUps.Init();
    EXPECT_FALSE(popUps.CanPop("Flop", 1));
    EXPECT_TRUE(popUps.CanPop("Flop", 2));
    EXPECT_TRUE(popUps.CanPop("Challenge", 0));
    Cache().CheckAndResetShopFreeCoinCount();
    EXPECT_EQ(DateTime::FromBinary(Cache().GetShopFreeCoinCache().last_refresh()), DateTime(year, 12, 31, 0, 1));

    PassMinutes(2);
    popUps.Init();
    EXPECT_TRUE(popUps.CanPop("Flop", 1));
    Cache().CheckAndResetShopFreeCoinCount();
    EXPECT_EQ(DateTime::FromBinary(Cache().GetShopFreeCoinCache().last_refresh()), DateTime(year + 1, 1, 1, 0, 1));
    EXPECT_EQ(Cache().GetShopFreeCoinCache().count(), 0);
  }
}

TEST_F(UserCacheTest, TheDefaultCountryIsNotStoredButAStoredOneHolds) {
  EXPECT_EQ(Cache().LocateCountry(), "default");
  EXPECT_EQ(LocalPrefsHelper::GetString("abtest_country", ""), "");
  // A stored country overrides the default for LocateCountry, while UserLocate does not follow it.
  LocalPrefsHelper::SetString("abtest_country", "mx");
  EXPECT_EQ(Cache().LocateCountry(), "mx");
  EXPECT_EQ(Cache().UserLocate(), "default");
}

TEST(UpdateAppLocalData, ComparesVersionPartsAsNumbers) {
  // Parts compare as numbers, so 10 beats 9 and 02 equals 2. In the 2.3 case the version with
  // fewer parts ranks lower although its first number is higher.
  const std::tuple<const char*, const char*, int> cases[] = {{"1.2.10", "1.2.9", 1}, {"1.9.0", "1.10.0", -1},
                                                             {"2.0.1", "2.0.1", 0},  {"1.02", "1.2", 0},
                                                             {"2.3", "1.3.0", -1},   {"1.3b", "1.3a", 1}};
  for (const auto& [a, b, expected] : cases)
    EXPECT_EQ(UpdateAppLocalData::CompareVersion(a, b), expected) << a << " " << b;
}

}  // namespace
}  // namespace ZtGame
