/*
 * Converts dates to and from unix stamps, finds the edges of months and weeks, and reads and
 * writes dates as text. The week functions all rest on DaysSince, and the "Current" ones pass the
 * device's time to their general forms. Text that cannot be read as a date ends in the caller's
 * default, and a malformed format in the short date.
 */
#include "framework/util/date_helper.h"

#include <algorithm>
#include <stdexcept>

#include "framework/util/string_extention.h"
#include "platform/clock.h"

namespace ZtFramework::DateHelper {
namespace {

using platform::DayOfWeek;
using platform::TimeSpan;

constexpr std::string_view kShortDate = "M/d/yyyy";
constexpr std::string_view kLongDate = "dddd, MMMM d, yyyy";

DateTime LocalEpoch() { return DateTime::FromUnixSeconds(0).ToLocalTime(); }

// Days from the latest `first` up to the date, 0 to 6. Counted from Monday, a Monday gives 0 and a
// Sunday 6; the added 7 keeps a negative difference from giving a negative remainder.
int DaysSince(DayOfWeek first, DateTime date) {
  return (static_cast<int>(date.DayOfWeek()) - static_cast<int>(first) + 7) % 7;
}

}  // namespace

int64_t ConvertToUnixTimestamp(DateTime date, bool milliseconds) {
  // The part below a whole unit is dropped: 1.9 seconds give 1, and -1.9 give -1.
  return (date - LocalEpoch()).Ticks() / (milliseconds ? TimeSpan::kTicksPerMillisecond : TimeSpan::kTicksPerSecond);
}

DateTime ConvertFromUnixTimestamp(int64_t stamp, bool milliseconds) {
  const auto count = static_cast<double>(stamp);
  return milliseconds ? LocalEpoch().AddMilliseconds(count) : LocalEpoch().AddSeconds(count);
}

DateTime GetFirstDayOfMonth(DateTime date) { return date.Date().AddDays(1 - date.Day()); }
// In a month of 30 days, the 12th moves on by 30 - 12 = 18 days.
DateTime GetLastDayOfMonth(DateTime date) { return date.Date().AddDays(GetDaysOfMonth(date) - date.Day()); }
DateTime FirstDayOfCurrentMonth() { return GetFirstDayOfMonth(platform::DeviceNow()); }
DateTime LastDayOfCurrentMonth() { return GetLastDayOfMonth(platform::DeviceNow()); }

DateTime GetFirstDayOfWeek(DateTime date) { return date.AddDays(-DaysSince(DayOfWeek::Sunday, date)); }
DateTime GetLastDayOfWeek(DateTime date) { return GetFirstDayOfWeek(date).AddDays(6); }
DateTime FirstDayOfCurrentWeek() { return GetFirstDayOfWeek(platform::DeviceNow()); }
DateTime LastDayOfCurrentWeek() { return GetLastDayOfWeek(platform::DeviceNow()); }
DateTime GetFirstDayOfCNWeek(DateTime date) { return date.AddDays(-DaysSince(DayOfWeek::Monday, date)); }
DateTime GetLastDayOfCNWeek(DateTime date) { return GetFirstDayOfCNWeek(date).AddDays(6); }

int GetWeekOfYear(DateTime date, DayOfWeek firstDay) {
  // The days of week 1 that fall in the old year are added before dividing. If 1 January is a
  // Wednesday and weeks start on Monday, that is 2: 5 January gives (4 + 2) / 7 + 1 = 1, and 6
  // January gives (5 + 2) / 7 + 1 = 2.
  return (date.DayOfYear() - 1 + DaysSince(firstDay, GetFirstDayOfYear(date))) / 7 + 1;
}

std::string GetWeekNumberOfDay(DateTime date) { return std::to_string(DaysSince(DayOfWeek::Monday, date) + 1); }

DateTime ConvertStringToDate(std::string_view text, DateTime defaultDate) {
  std::string spaced(text);
  std::ranges::replace_if(
      spaced, [](char letter) { return std::string_view("-:./\\,").find(letter) != std::string_view::npos; }, ' ');
  std::vector<std::string> pieces = Split(spaced, " ");
  // Parts that were left out read as 0 and those after the seventh are dropped, so "2024-05-06"
  // becomes midnight of that day.
  pieces.resize(7, "0");
  std::vector<int> parts;
  for (const std::string& piece : pieces) parts.push_back(TryParse<int>(piece).value_or(-1));
  // Milliseconds are checked by hand because they are added afterwards and do not pass through the
  // constructor, whose exception rejects the other parts. The -1 of an unreadable piece is caught
  // here too.
  if (parts[6] < 0 || parts[6] > 999) return defaultDate;
  try {
    return DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]).AddMilliseconds(parts[6]);
  } catch (const std::out_of_range&) {
    return defaultDate;
  }
}

std::string ConvertDateToString(DateTime date, std::string_view format) {
  // Both names become patterns before ToString sees them, whatever their letter case.
  if (EqualsIgnoreCase(format, "SHORTDATE")) format = kShortDate;
  if (EqualsIgnoreCase(format, "LONGDATE")) format = kLongDate;
  try {
    return date.ToString(format);
  } catch (const std::invalid_argument&) {
    return date.ToString(kShortDate);
  }
}

// The comparison is strict, so midnight of 1800-01-01 itself is answered with false.
bool IsDateTime(std::string_view text) { return DateTime::Parse(Trim(text)) > DateTime(1800, 1, 1); }

}  // namespace ZtFramework::DateHelper
