/*
 * Checks the weekly picture challenge: which weeks are shown, the status of their fragments, and
 * how free plays, the ad play and waiting follow each other. Tests set the clock, end or start
 * fragments through the manager, rebuild its data and compare the statuses as one flat list.
 * Because statuses are worked out on a rebuild, a change of time or progress is followed by one
 * before it is read. Calendar cases run in several time zones.
 */
#include "game/data/challenge/challenge_data_manager.h"

#include "tests/support/progress_fixture.h"

namespace ZtGame {
namespace {

using platform::DateTime;
using enum EnumFragmentStatus;
using Statuses = std::vector<EnumFragmentStatus>;

// Every week has two pictures of three fragments, the last of which pays a wand. The clock starts in week 2.
class Challenge : public tests::ProgressFixture {
 protected:
  Challenge() { WriteWeeks(54); }

  // Six rows make a week. Row 10 becomes 10/6+1 = 2, 10/3%2+1 = 2 and 10%3+1 = 2, thus "2_2_2"
  // without a reward; row 11 is "2_2_3" and pays the wand.
  void WriteWeeks(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count * 6; ++i) {
      rows.push_back(fmt::format(R"({{"LevelId": "{}_{}_{}", "Rewards": [{}]}})", i / 6 + 1, i / 3 % 2 + 1, i % 3 + 1,
                                 i % 3 == 2 ? R"({"GoodsId": 3002, "Num": 1})" : ""));
    }
    WriteRows("challenge_gamelevel", rows);
  }

  static ChallengeDataManager& Manager() { return ChallengeDataManager::Instance(); }

  // The result refers to the manager's own data, so a test that goes on acting copies the week
  // that it wants to keep.
  static const std::vector<ChallengeWeek>& Rebuild() {
    Manager().CheckChallengeDataAndConvertToBigChallenge();
    return *Manager().BigChallengeData();
  }

  static std::vector<int> ShownWeeks() {
    std::vector<int> ids;
    for (const ChallengeWeek& week : Rebuild()) ids.push_back(week.front().ThemeId);
    return ids;
  }

  // Puts the fragments in playing order: indexes 0 to 2 are the first picture, 3 to 5 the second.
  static Statuses StatusesOf(const ChallengeWeek& week) {
    Statuses statuses;
    for (const UIThemeImageData& image : week) {
      for (const UIFragmentItemData& fragment : image.FragmentItemDatas) statuses.push_back(fragment.FragmentStatus);
    }
    return statuses;
  }

  static Statuses CurrentStatuses() { return StatusesOf(Rebuild().back()); }
};
using ChallengeInZone = tests::InEveryZone<Challenge>;
INSTANTIATE_TEST_SUITE_P(Zones, ChallengeInZone, ::testing::ValuesIn(tests::kTimeZones));

TEST_F(Challenge, StartsOnlyOnceUnlockedAndThenRebuildsOnRequest) {
  Manager().Initialize();
  EXPECT_FALSE(Manager().BigChallengeData());
  WinUpTo(20);
  Manager().Initialize();
  EXPECT_EQ(Manager().BigChallengeData()->size(), 2u);
  // The new date lies in the following week, and the posted event alone has to bring the third
  // week in.
  SetNow(DateTime(2027, 1, 12));
  Post(ZtEventType::E_NOTIFY_CHECK_CHALLENGE_DATA);
  EXPECT_EQ(Manager().BigChallengeData()->size(), 3u);
}

TEST_P(ChallengeInZone, FreePlaysThenTheAdPlayThenAWaitOfTwelveHours) {
  SetNow(DateTime(2027, 1, 5, 20, 0));
  const int& wins = CountPosts<int>(ZtEventType::E_NOTIFY_FINISHED_GAME_LEVEL);
  EXPECT_EQ(CurrentStatuses(), (Statuses{FreeToPlay, Lock, Lock, Lock, Lock, Lock}));
  // A lost attempt uses up no free play: one is still left after two wins, and none after the
  // third.
  EXPECT_TRUE(Manager().EndChallenge("2_1_1", false).empty());
  EXPECT_TRUE(Manager().EndChallenge("2_1_1", true).empty());
  Manager().EndChallenge("2_1_2", true);
  EXPECT_TRUE(Manager().HasFreeChallengeTime());
  EXPECT_EQ(Manager().EndChallenge("2_1_3", true), (std::vector<RewardItemCfg>{{3002, 1}}));
  EXPECT_EQ(Gained(3002), 1);
  EXPECT_EQ(wins, 3);
  EXPECT_FALSE(Manager().HasFreeChallengeTime());
  EXPECT_EQ(CurrentStatuses(), (Statuses{UnKnow, UnKnow, UnKnow, AdToPlay, Lock, Lock}));

  // The ad play is won at 7:59 the next morning, yet the next fragment waits just 60 seconds. The
  // twelve hours run from the free plays at 20:00, not from the ad play.
  PassMinutes(12 * 60 - 1);
  Manager().EndChallenge("2_2_1", true);
  const ChallengeWeek week = Rebuild().back();
  EXPECT_EQ(StatusesOf(week), (Statuses{UnKnow, UnKnow, UnKnow, UnKnow, WaitTimeToPlay, Lock}));
  EXPECT_EQ(week[1].FragmentItemDatas[1].EndDateTimeToFreePlay.TotalSeconds(), 60);
  EXPECT_EQ(week[1].FinishedCount, "1/3");
  EXPECT_FALSE(week[0].ShowChest);
  EXPECT_TRUE(week[1].ShowChest);

  PassMinutes(1);
  EXPECT_EQ(CurrentStatuses()[4], FreeToPlay);
}

TEST_P(ChallengeInZone, TheWeekTurnsWhenItsCountdownEndsAndLeavesOpenFragmentsLocked) {
  SetNow(DateTime(2027, 3, 7, 23, 58));
  EXPECT_EQ(ShownWeeks(), (std::vector{4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Rebuild().back()[0].LastTime, "2m 00s");
  Manager().EndChallenge("10_1_1", true);

  PassMinutes(2);
  EXPECT_EQ(ShownWeeks(), (std::vector{5, 6, 7, 8, 9, 10, 11}));
  // Index 5 of the weeks 5 to 11 is week 10. Its finished fragment stays open, and the one that
  // was free to play is locked with the rest.
  const ChallengeWeek past = Rebuild()[5];
  EXPECT_FALSE(past[0].IsCurrentTheme);
  EXPECT_EQ(StatusesOf(past), (Statuses{UnKnow, Lock, Lock, Lock, Lock, Lock}));
}

TEST_F(Challenge, ThemesFollowTheWeeksOfThePlayersCountry) {
  // In this culture weeks begin on Sunday, so week 3 starts a day earlier than with a Monday
  // start.
  platform::ThisDevice().CultureName = "en-US";
  SetNow(DateTime(2027, 1, 9, 23, 59));
  EXPECT_EQ(ShownWeeks().back(), 2);
  PassMinutes(1);
  EXPECT_EQ(ShownWeeks().back(), 3);
}

TEST_P(ChallengeInZone, ANewYearReplacesLastYearsWeeks) {
  SetNow(DateTime(2027, 1, 1, 12, 0));
  Rebuild();
  Manager().EndChallenge("1_1_1", true);
  SetNow(DateTime(2027, 12, 31, 23, 59));
  EXPECT_EQ(ShownWeeks().back(), 53);

  PassMinutes(1);
  // The weeks before week 1 are taken from the end of the table, so 54 is shown although the old
  // year ended in week 53.
  EXPECT_EQ(ShownWeeks(), (std::vector{49, 50, 51, 52, 53, 54, 1}));
  EXPECT_EQ(CurrentStatuses()[0], FreeToPlay);
  EXPECT_EQ(Cache().ChallengeData().themedatas_size(), 54);
}

TEST_F(Challenge, ComingBackInTheSameWeekOfTheNextYearStartsItAfresh) {
  Rebuild();
  Manager().EndChallenge("2_1_1", true);
  // The week number is 2 again, so progress has to be told apart by year as well.
  SetNow(DateTime(2028, 1, 4));
  EXPECT_EQ(ShownWeeks(), (std::vector{50, 51, 52, 53, 54, 1, 2}));
  EXPECT_EQ(CurrentStatuses()[0], FreeToPlay);
}

TEST_F(Challenge, AWeekWithoutLevelsOffersNothing) {
  // The clock stands in week 2, for which there are now no rows, so week 1 is shown as past and
  // fully locked.
  WriteWeeks(1);
  EXPECT_EQ(ShownWeeks(), std::vector{1});
  EXPECT_EQ(CurrentStatuses(), Statuses(6, Lock));
  EXPECT_FALSE(Manager().GetPromotedAndAvailableThemeId());
}

TEST_F(Challenge, CountsStartsAndIgnoresUnknownLevels) {
  Rebuild();
  // Starts count even for a locked fragment such as "2_1_2". Ignored are a picture that does not
  // exist, a week not yet reached, and ids with too few parts or without numbers.
  for (const char* id : {"2_1_2", "2_1_2", "2_9_1", "30_1_1", "2_1", "a_b_c", ""}) Manager().StartChallenge(id);
  EXPECT_EQ(Manager().GetPlayingTimeWithChallengeLevelId("2_1_2"), 2);
  for (const char* id : {"2_1_1", "2_9_1", "30_1_1", "2_1"}) {
    EXPECT_EQ(Manager().GetPlayingTimeWithChallengeLevelId(id), 0) << id;
  }
  EXPECT_TRUE(Manager().EndChallenge("a_b_c", true).empty());
  EXPECT_EQ(CurrentStatuses()[0], FreeToPlay);
}

TEST_F(Challenge, PromotesTheNextFragmentWhileItIsFreeAndUnseen) {
  Rebuild();
  // The picture name is made of the week and the picture, two digits each: week 2 and picture 1
  // give 0201.
  EXPECT_EQ(Manager().GetPromotedAndAvailableThemeId(), (ChallengePromotion{2, "2_1_1", "Week_0201"}));
  for (const char* id : {"2_1_1", "2_1_2", "2_1_3"}) Manager().EndChallenge(id, true);
  EXPECT_FALSE(Manager().GetPromotedAndAvailableThemeId());

  PassMinutes(12 * 60);
  Rebuild();
  EXPECT_EQ(Manager().GetPromotedAndAvailableThemeId(), (ChallengePromotion{2, "2_2_1", "Week_0202"}));
  Manager().SetSeenPromotedThemeId(2);
  EXPECT_FALSE(Manager().GetPromotedAndAvailableThemeId());
}

}  // namespace
}  // namespace ZtGame
