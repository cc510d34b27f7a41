/*
 * Follows the daily reminder from being scheduled to being received or cleared, by moving the
 * clock and restarting the game. The manager acts on its first frame, so Start adds it and steps
 * once; the tests then read the stored id, the service's status and the recorded events.
 */
#include "game/app/nodes/local_notification_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "platform/device.h"
#include "platform/notifications.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ZtGame {
namespace {

using platform::NotificationStatus;
using ::testing::ElementsAre;

class Reminders : public tests::FrameworkFixture {
 protected:
  void Start() {
    // Installed again at each start and before SetInited, so that the events of this run reach the
    // current recorder.
    analytics_ = &tests::RecordingAnalytics::Install();
    LogEventHelper::SetInited();
    Scene().Add<LocalNotificationManager>();
    Step();
  }
  static int LastId() { return LocalPrefsHelper::GetInt("LocalNotificationId"); }
  static NotificationStatus StatusOf(int id) { return Services::Get<platform::NotificationService>().Status(id); }

  tests::RecordingAnalytics* analytics_ = nullptr;
};

TEST_F(Reminders, OneThatFallsDueDuringPlayIsReceivedAndRenewedForTomorrow) {
  Start();
  SetNow({2027, 1, 4, 17, 59, 57});
  StepSeconds(2);
  // The id is the date written as a number. Today's reminder is still the last one a second before
  // 18:00.
  EXPECT_EQ(LastId(), 20270104);
  StepSeconds(2.5f);
  EXPECT_THAT(analytics_->Take(), ElementsAre("local_notification_received"));
  EXPECT_EQ(LocalPrefsHelper::GetInt("LN_20270104"), 1);
  EXPECT_EQ(StatusOf(20270105), NotificationStatus::Scheduled);
  EXPECT_TRUE(World::Instance().FindActive("StandInNotice"));
  // The notice inside the game takes itself away within these six seconds.
  StepSeconds(6);
  EXPECT_FALSE(World::Instance().FindActive("StandInNotice"));
}

TEST_F(Reminders, OneThatFellDueWhileTheGameWasClosedIsClearedAtTheNextStart) {
  Start();
  SetNow({2027, 1, 31, 20});
  Restart();
  Start();
  EXPECT_THAT(analytics_->Take(), ElementsAre("local_notification_delivered"));
  EXPECT_EQ(StatusOf(20270104), NotificationStatus::Absent);
  // On 31 January at 20:00 that day's time has passed, so the next reminder is for 1 February and
  // the id moves to the new month.
  EXPECT_EQ(LastId(), 20270201);
}

TEST_F(Reminders, AnOldSystemGetsNone) {
  platform::ThisDevice().OperatingSystem = "Android OS 12 / API-31";
  Start();
  // An id that was never stored reads as 0, so nothing was scheduled.
  EXPECT_EQ(LastId(), 0);
}

}  // namespace
}  // namespace ZtGame
