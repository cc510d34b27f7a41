/*
 * Checks which analytics events get through to a recording service, and in what order, before and
 * after telemetry starts. The recorder is installed first, the tests log through LogEventHelper
 * and then take what arrived. A take empties the record, so a later one sees just the newer
 * entries.
 */
#include "framework/telemetry/log_event_helper.h"

#include <gmock/gmock.h>

#include "framework/telemetry/firebase_crashlytics_init.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ZtFramework {
namespace {

using LogEventHelper::LogEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class LogEventHelperTest : public tests::FrameworkFixture {
 protected:
  tests::RecordingAnalytics& analytics = tests::RecordingAnalytics::Install();
};

TEST_F(LogEventHelperTest, StartUpDeliversWaitingEventsAndThenStartsTheRemoteConfiguration) {
  LogEvent("A");
  LogEvent("B", {{"n", 1}, {"text", "x"}, {"value", 0.5}});
  LogEvent("C");
  LogEventHelper::LogException(std::runtime_error("too early"));
  Scene().Add<FirebaseCrashlyticsInit>();
  StepSeconds(0.9f);
  EXPECT_THAT(analytics.Take(), IsEmpty());

  StepSeconds(3);
  LogEventHelper::LogException(std::runtime_error("in time"));
  // Waiting events without parameters go out first, so C overtakes B. The exception logged before
  // start-up was not kept for later, unlike the events.
  EXPECT_THAT(analytics.Take(),
              ElementsAre("A", "C", "B n=1 text=x value=0.5", "FirebaseStart", "login", "exception in time"));
  StepSeconds(1);
  EXPECT_THAT(analytics.Take(), ElementsAre("RemoteConfigStart", "remote_config_complete"));
}

TEST_F(LogEventHelperTest, StaysOffWhenTheServiceIsNotAvailable) {
  analytics.available = false;
  Scene().Add<FirebaseCrashlyticsInit>();
  StepSeconds(5);
  LogEvent("A");
  EXPECT_THAT(analytics.Take(), IsEmpty());
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(LogEventHelperTest, AFailingServiceLosesOnlyTheRestOfTheQueue) {
  for (const char* name : {"A", "B", "C"}) LogEvent(name);
  analytics.failingEvent = "B";
  LogEventHelper::SetInited();
  for (const char* name : {"D", "B", "E"}) LogEvent(name);
  // B fails while the queue is being delivered and takes C with it. After SetInited each event is
  // sent by itself, so the second failing B does not cost E.
  EXPECT_THAT(analytics.Take(), ElementsAre("A", "D", "E"));
}

}  // namespace
}  // namespace ZtFramework
