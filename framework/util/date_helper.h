#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/date_time.h"

// Unix stamps and calendar questions. "Current" means by the device's own clock.
namespace ZtFramework::DateHelper {

using platform::DateTime;

// These count from the local reading of 1970-01-01 00:00 universal time, whatever the zone's offset is at the date.
// Stored records and the servers rely on that.
int64_t ConvertToUnixTimestamp(DateTime date, bool milliseconds = false);
DateTime ConvertFromUnixTimestamp(int64_t stamp, bool milliseconds = false);

// At midnight.
DateTime GetFirstDayOfMonth(DateTime date);
DateTime GetLastDayOfMonth(DateTime date);
DateTime FirstDayOfCurrentMonth();
DateTime LastDayOfCurrentMonth();
inline DateTime GetFirstDayOfYear(int year) { return {year, 1, 1}; }
inline DateTime GetLastDayOfYear(int year) { return {year, 12, 31}; }
inline DateTime GetFirstDayOfYear(DateTime date) { return GetFirstDayOfYear(date.Year()); }
inline DateTime GetLastDayOfYear(DateTime date) { return GetLastDayOfYear(date.Year()); }

// These keep the time of day. A plain week runs from Sunday, a CN week from Monday.
DateTime GetFirstDayOfWeek(DateTime date);
DateTime GetLastDayOfWeek(DateTime date);
DateTime FirstDayOfCurrentWeek();
DateTime LastDayOfCurrentWeek();
DateTime GetFirstDayOfCNWeek(DateTime date);
DateTime GetLastDayOfCNWeek(DateTime date);

// Week 1 holds 1 January.
int GetWeekOfYear(DateTime date, platform::DayOfWeek firstDay = platform::DayOfWeek::Monday);
// Whether it is a leap year.
inline bool IsRuYear(int year) { return DateTime::IsLeapYear(year); }
inline bool IsRuYear(DateTime date) { return IsRuYear(date.Year()); }
inline int GetDaysOfYear(int year) { return IsRuYear(year) ? 366 : 365; }
inline int GetDaysOfYear(DateTime date) { return GetDaysOfYear(date.Year()); }
inline int GetDaysOfMonth(int year, int month) { return DateTime::DaysInMonth(year, month); }
inline int GetDaysOfMonth(DateTime date) { return GetDaysOfMonth(date.Year(), date.Month()); }
// "1" for Monday to "7" for Sunday.
std::string GetWeekNumberOfDay(DateTime date);

// Reads year, month, day and optionally hour, minute, second and millisecond, each after one of ` -:./\,`.
DateTime ConvertStringToDate(std::string_view text, DateTime defaultDate = {});
// The format is one of DateTime::ToString, "ShortDate" or "LongDate"; a malformed one gives the short date.
std::string ConvertDateToString(DateTime date, std::string_view format);
// Whether the text is a date after 1800-01-01.
bool IsDateTime(std::string_view text);

}  // namespace ZtFramework::DateHelper
