/*
 * Checks which dialogs the lobby opens by itself, in what order and when it must keep quiet. The
 * priority table is written before the scene starts, and closing one dialog after another brings
 * out the rest of the queue. The last test leaves the queue aside and puts its question to the
 * task itself while the clock moves on.
 */
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/lobby/home/start_buttons.h"
#include "game/lobby/popups/activity_pop_tasks.h"
#include "tests/support/game_fixture.h"

namespace ZtGame {
namespace {

constexpr char kChallenge[] = "DialogPromotToPlayChallenge";
constexpr char kRateUs[] = "DialogRateUsWarning";

class AutomaticPopUps : public tests::GameFixture {
 protected:
  // Closes whatever pops, and answers what did.
  static std::vector<std::string> CloseAll() {
    std::vector<std::string> popped;
    StepSeconds(2);
    while (PopupBase* dialog = PopupMgr::Instance().Top(PopupGrade::One)) {
      popped.push_back(dialog->GetNode().Name());
      dialog->Close();
      StepSeconds(1);
    }
    return popped;
  }
};

TEST_F(AutomaticPopUps, ComeByPriorityPastARowWithAnUnknownName) {
  // The unknown name has the highest priority, so it is the first to be met and must not block the
  // others. Of those, 10 comes before 5, against the order of the rows.
  WriteTable("ui_priority", R"([{"PopDialog": "Challenge", "Priority": 5, "MaxTime": 1},
                                {"PopDialog": "Typo", "Priority": 99, "MaxTime": 1},
                                {"PopDialog": "RateApp", "Priority": 10, "MaxTime": 1}])");
  StartAt("pop-queue");
  EXPECT_EQ(CloseAll(), (std::vector<std::string>{kRateUs, kChallenge}));
}

TEST_F(AutomaticPopUps, NeverComeAtPriorityZero) {
  // A MaxTime of 9 does not help a row whose priority is 0.
  WriteTable("ui_priority", R"([{"PopDialog": "Challenge", "Priority": 0, "MaxTime": 9},
                                {"PopDialog": "RateApp", "Priority": 1, "MaxTime": 1}])");
  StartAt("pop-queue");
  EXPECT_EQ(CloseAll(), std::vector<std::string>{kRateUs});
}

TEST_F(AutomaticPopUps, DoNotFollowAPlayerWhoHasPressedPlay) {
  StartAt("pop-queue");
  ASSERT_TRUE(RunUntil([] { return !Find("CantDrag"); }));
  // Play is pressed as soon as CantDrag has gone, ahead of the first dialog.
  EnterCurrentLevel();
  StepSeconds(3);
  EXPECT_FALSE(Find(kChallenge));
  EXPECT_FALSE(Find(kRateUs));
}

TEST_F(AutomaticPopUps, OfferToRemoveAdsOnThreeCalendarDaysOfTheFirstWeek) {
  Set(R"(store.products={"tovanji.remove_ads": "2.99"})");
  StartAt("home");
  StepSeconds(1);
  std::vector<int> days;
  // Day 0 is the day of the start. The task is asked on ten days running but not carried out, so
  // no offer has to be closed in between.
  for (int day = 0; day < 10; ++day) {
    if (CheckPromotedAdTask().CanDoTask()) days.push_back(day);
    AdvanceClock(platform::TimeSpan::FromDays(1));
  }
  EXPECT_EQ(days, (std::vector{2, 5, 7}));
}

}  // namespace

}  // namespace ZtGame
