/*
 * Checks how dates convert, parse, print and survive storage, and how the system clock keeps time.
 * Local conversions read the process-wide zone, so the tests that depend on one call SetTimeZone
 * before converting, and the fixture puts UTC back for each new test. The clock test feeds
 * SystemClock from its own variables, with the settings store as the memory that carries time from
 * one clock object to the next.
 */
#include "platform/date_time.h"

#include "platform/settings_store.h"
#include "platform/system_clock.h"
#include "tests/support/framework_fixture.h"

namespace platform {
namespace {

using Dates = tests::FrameworkFixture;

constexpr int64_t kTicksOf2024 = 638'396'640'000'000'000;  // 2024-01-01 00:00
// In this notation the sign counts hours west, so CET-1 is one hour ahead of UTC. Summer time runs
// from the last Sunday of March at 02:00 to the last Sunday of October at 03:00.
constexpr char kBerlin[] = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST_F(Dates, TheBinaryFormHoldsTheKindInItsTopBitsAndALocalDateAsUniversalTicks) {
  SetTimeZone("CST-8");
  const DateTime date(2024, 1, 1);
  EXPECT_EQ(date.ToBinary(), kTicksOf2024);
  EXPECT_EQ(date.WithKind(DateTimeKind::Utc).ToBinary(), kTicksOf2024 | int64_t{1} << 62);
  const int64_t local = date.WithKind(DateTimeKind::Local).ToBinary();
  // Midnight eight hours ahead of UTC is 16:00 of the day before in universal time. INT64_MIN sets
  // the top bit alone.
  EXPECT_EQ(local, (kTicksOf2024 - 8 * TimeSpan::kTicksPerHour) | INT64_MIN);
  // Eight hours before the first date lies below tick zero, yet the value must still lead back to
  // the first date.
  EXPECT_EQ(DateTime::FromBinary(DateTime().WithKind(DateTimeKind::Local).ToBinary()), DateTime());

  SetTimeZone("HST10");
  // The stored instant is 16:00 UTC on 31 December, and ten hours behind UTC that reads 06:00. The
  // date without a kind, checked below, ignores the zone.
  EXPECT_EQ(DateTime::FromBinary(local), DateTime(2023, 12, 31, 6));
  EXPECT_EQ(DateTime::FromBinary(local).Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::FromBinary(kTicksOf2024), date);
}

TEST_F(Dates, ReadingsAroundAChangeOfTheClocksConvertBothWays) {
  SetTimeZone(kBerlin);
  // On 28 March the hour from 02:00 is skipped, so 01:59 and 03:00 are one minute apart in
  // universal time. On 31 October 02:30 happens at both 00:30 and 01:30 UTC.
  const std::pair<DateTime, DateTime> localAndUniversal[] = {
      {{2027, 3, 28, 1, 59}, {2027, 3, 28, 0, 59}},
      {{2027, 3, 28, 3, 0}, {2027, 3, 28, 1, 0}},
      {{2027, 10, 31, 1, 59}, {2027, 10, 30, 23, 59}},
      {{2027, 10, 31, 2, 30}, {2027, 10, 31, 1, 30}},  // repeated, so taken as standard time
  };
  for (const auto& [local, universal] : localAndUniversal) {
    EXPECT_EQ(local.ToUniversalTime().ToString(), universal.ToString());
    EXPECT_EQ(universal.ToLocalTime().ToString(), local.ToString());
  }
}

TEST_F(Dates, DamagedNumbersStopAtTheEndsOfTheRange) {
  // Below its sign bit every bit is set, so the ticks lie far past the last valid date.
  EXPECT_EQ(DateTime::FromBinary(INT64_MAX).Year(), 9999);
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::MinValue());
  EXPECT_EQ(DateTime::FromUnixSeconds(1'704'067'201).Ticks(), kTicksOf2024 + TimeSpan::kTicksPerSecond);
}

TEST_F(Dates, AreFormattedAndParsed) {
  const DateTime date = DateTime(2024, 1, 31, 15, 4, 5).AddMilliseconds(67);
  EXPECT_EQ(date.ToString("yyyyMMdd HHmmssfff"), "20240131 150405067");
  // A month after 31 January is cut back to the last day of February, the 29th in 2024. Quoted
  // text and a character after a backslash are printed as they stand.
  EXPECT_EQ(date.AddMonths(1).ToString("ddd d MMM yy 'at' h\\:mm tt"), "Thu 29 Feb 24 at 3:04 PM");
  // The default text carries no milliseconds, so the 67 are gone after parsing.
  EXPECT_EQ(DateTime::Parse(date.ToString()), DateTime(2024, 1, 31, 15, 4, 5));
  EXPECT_EQ(DateTime::Parse("2027-01-04T09:00"), DateTime(2027, 1, 4, 9));
  for (const char* text : {"", "2027-02-30", "2027-01", "2027-01-04T", "2027-01-04T25:00", "soon"})
    EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(Dates, TheSystemClockIgnoresChangesOfTheSystemTimeUntilTheMachineRestarts) {
  const DateTime start(2027, 1, 4, 9, 0, 0, DateTimeKind::Utc);
  DateTime wall = start;
  TimeSpan up = TimeSpan::FromHours(5);
  // Both functions hold references, so later changes to wall and up reach the clock.
  TimeSources sources{[&] { return wall; }, [&] { return up; }, "first-boot"};
  SystemClock clock(Prefs(), sources);

  wall = start.AddDays(30);
  up += TimeSpan::FromMinutes(1);
  EXPECT_EQ(clock.UtcNow(), start.AddMinutes(1));
  EXPECT_EQ(clock.DeviceUtcNow(), wall);

  clock.Checkpoint();
  up += TimeSpan::FromMinutes(9);
  // The checkpoint was taken at minute one. A new clock with the same boot id adds the nine
  // minutes of uptime since then.
  EXPECT_EQ(SystemClock(Prefs(), sources).UtcNow(), start.AddMinutes(10));

  sources.bootId = "second-boot";
  // Uptime from another boot cannot be compared with the checkpoint, so the clock starts again
  // from the wall time.
  EXPECT_EQ(SystemClock(Prefs(), sources).UtcNow(), wall);
}

}  // namespace
}  // namespace platform
