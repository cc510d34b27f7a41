/*
 * Does calendar and time zone arithmetic on a single count of ticks. Calendar fields come from
 * std::chrono and zone offsets from localtime_r. Results are built by FromTicks, which clamps to
 * the supported range, whereas the constructor from calendar fields throws. Conversions use
 * OffsetAtInstant where universal ticks are known and OffsetAtReading where there is only a local
 * reading.
 */
#include "platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// Days from 1 January of year 1 to 1 January 1970.
constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kUnixEpochTicks = kUnixEpochDay * TimeSpan::kTicksPerDay;
// The last tick of the year 9999: that many whole days, less one tick.
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kTicksMask = kUtcBit - 1;

// The division drops the time of day, and the subtraction moves the count to the 1970 epoch that
// sys_days uses.
chrono::year_month_day CalendarDay(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

// How far the local zone is ahead of universal time at the given instant, in ticks.
int64_t OffsetAtInstant(int64_t universalTicks) {
  // Dividing the two terms separately rounds down before 1970 too: half a second before the epoch
  // gives -1, where dividing the difference would give 0.
  const std::time_t seconds = universalTicks / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
  std::tm local{};
  return localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::kTicksPerSecond : 0;
}

// The same for a local reading. A reading that a change of the clocks repeats or skips takes the smaller offset,
// which is that of standard time.
int64_t OffsetAtReading(int64_t localTicks) {
  // An offset is always shorter than a day, so these two probes lie on either side of the true
  // instant even though a local reading is passed as universal.
  const int64_t before = OffsetAtInstant(localTicks - TimeSpan::kTicksPerDay);
  const int64_t after = OffsetAtInstant(localTicks + TimeSpan::kTicksPerDay);
  const auto [smaller, larger] = std::minmax(before, after);
  const auto fits = [&](int64_t offset) { return OffsetAtInstant(localTicks - offset) == offset; };
  // Take a zone at +1 in winter and +2 in summer. A skipped 02:30 fits neither offset and a
  // repeated 02:30 fits both, so each takes +1. At 04:00 on the spring day only +2 fits, so the
  // larger is used.
  return smaller == larger || fits(smaller) || !fits(larger) ? smaller : larger;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  // A month outside 1 to 12 has zero days, so the test of the day rejects it as well.
  const bool dateExists = year >= 1 && year <= kLastYear && day >= 1 && day <= DaysInMonth(year, month);
  const bool timeExists = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
  if (!dateExists || !timeExists) {
    throw std::out_of_range(fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const chrono::sys_days date = chrono::year(year) / month / day;
  ticks_ = kUnixEpochTicks + date.time_since_epoch().count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::MaxValue() { return FromTicks(kMaxTicks); }

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  DateTime date;
  date.ticks_ = std::clamp<int64_t>(ticks, 0, kMaxTicks);
  date.kind_ = kind;
  return date;
}

DateTime DateTime::FromBinary(int64_t binary) {
  const auto bits = static_cast<uint64_t>(binary);
  auto ticks = static_cast<int64_t>(bits & kTicksMask);
  if (!(bits & kLocalBit)) return FromTicks(ticks, bits & kUtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
  // East of Greenwich the first local hours of year 1 have negative universal ticks, which are stored wrapped.
  if (ticks > static_cast<int64_t>(kTicksMask) - TimeSpan::kTicksPerDay) ticks -= static_cast<int64_t>(kUtcBit);
  // The offset is that of the zone in force now, so the reading may differ from the one stored
  // while the instant is the same.
  return FromTicks(ticks + OffsetAtInstant(ticks), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
  if (kind_ == DateTimeKind::Unspecified) return ticks_;
  if (kind_ == DateTimeKind::Utc) return ticks_ | static_cast<int64_t>(kUtcBit);
  // The mask wraps a negative count: 00:30 on the first day at an offset of +1 hour is minus 30
  // minutes, stored as 2^62 less 30 minutes of ticks. FromBinary reverses this.
  return static_cast<int64_t>((static_cast<uint64_t>(ticks_ - OffsetAtReading(ticks_)) & kTicksMask) | kLocalBit);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return FromTicks(kUnixEpochTicks, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

int64_t DateTime::ToUnixSeconds() const {
  return ToUniversalTime().ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

// The seconds are rounded down, so adding the milliseconds is right before 1970 too: half a second
// earlier is -1000 + 500 = -500.
int64_t DateTime::ToUnixMilliseconds() const { return ToUnixSeconds() * 1000 + Millisecond(); }

bool DateTime::IsLeapYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int DateTime::DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DayOfWeek DateTime::DayOfWeek() const {
  // The first day of year 1 was a Monday.
  return static_cast<platform::DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int count) const {
  // Counts months from year 0, so January of year 1 is 12. For 31 January 2027 plus one month,
  // 24325 splits into year 2027 and remainder 1, which is February, and the day drops to 28. The
  // sum is taken in 64 bits so that a huge count is clamped instead of overflowing.
  const int64_t months = std::clamp<int64_t>(int64_t{Year()} * 12 + Month() - 1 + count, 12, kLastYear * 12 + 11);
  const int year = static_cast<int>(months / 12);
  const int month = static_cast<int>(months % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(kind_) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
  return kind_ == DateTimeKind::Local ? *this : FromTicks(ticks_ + OffsetAtInstant(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  return kind_ == DateTimeKind::Utc ? *this : FromTicks(ticks_ - OffsetAtReading(ticks_), DateTimeKind::Utc);
}

}  // namespace platform
