/*
 * Converts times to display text, day comparisons and Unix seconds. Stored dates come in as int64
 * values in DateTime's binary form, while GetTimeStamp and GetDateTime deal in Unix seconds, so
 * the two kinds of number must not be mixed.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "framework/util/date_helper.h"
#include "framework/util/string_extention.h"
#include "framework/util/utility.h"
#include "platform/clock.h"

namespace ZtFramework::Utility {

using platform::DateTime;
using platform::TimeSpan;

std::string FormatGameTime(TimeSpan span) {
  if (span <= TimeSpan()) return {};
  // Only the leading units are shown, and the smaller ones are padded: 1 day, 2 hours and 3
  // minutes give "1d 02h 03m", and the seconds are dropped.
  if (span.Days() > 0) return fmt::format("{}d {:02}h {:02}m", span.Days(), span.Hours(), span.Minutes());
  if (span.Hours() > 0) return fmt::format("{}h {:02}m", span.Hours(), span.Minutes());
  if (span.Minutes() > 0) return fmt::format("{}m {:02}s", span.Minutes(), span.Seconds());
  return fmt::format("{}s", span.Seconds());
}

std::string FormatGameTime(int64_t binaryEndDate) {
  // An end date that has passed gives a negative span and so an empty text.
  return FormatGameTime(DateTime::FromBinary(binaryEndDate) - platform::Now());
}

int64_t GetEndOfDay() { return platform::Now().Date().AddDays(1).AddSeconds(-1).ToBinary(); }

bool IsInToday(int64_t binaryDate) { return DateTime::FromBinary(binaryDate).Date() == platform::Now().Date(); }

bool IsTwoDayDifferent(int64_t binaryStart, int64_t binaryEnd, int days) {
  // Counts calendar days, not elapsed hours: 23:59 to 00:01 the next morning is one day. The
  // difference is signed, so swapped dates give a negative count.
  return (DateTime::FromBinary(binaryEnd).Date() - DateTime::FromBinary(binaryStart).Date()).Days() == days;
}

int GetWeekIndexOfYearFromNow(DateTime date) {
  // The spaces keep a code from matching across two neighbours.
  constexpr std::string_view kSundayCountries = "BR CA HK ID IL IN JP KR MX PH SA TH TW US ZA";
  const bool startsOnSunday = kSundayCountries.find(GetCountryCode()) != std::string_view::npos;
  return DateHelper::GetWeekOfYear(date, startsOnSunday ? platform::DayOfWeek::Sunday : platform::DayOfWeek::Monday);
}

int GetTimeStamp(DateTime date) {
  // The epoch is written as 08:00, so the date is read as a UTC+8 clock: 08:00:10 on 1 January
  // 1970 gives 10.
  const double seconds = std::nearbyint((date - DateTime(1970, 1, 1, 8)).TotalSeconds());
  return static_cast<int>(std::clamp<double>(seconds, INT32_MIN, INT32_MAX));
}

DateTime GetDateTime(int64_t unixSeconds) { return DateHelper::ConvertFromUnixTimestamp(unixSeconds); }

DateTime GetDateTime(std::string_view unixSeconds) {
  const std::optional<int64_t> seconds = TryParse<int64_t>(unixSeconds);
  if (!seconds) throw std::invalid_argument(fmt::format("\"{}\" is not a number of seconds", unixSeconds));
  return GetDateTime(*seconds);
}

}  // namespace ZtFramework::Utility
