#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time_span.h"

namespace platform {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A wall-clock reading in ticks since 1 January of year 1, with a kind. Comparison and subtraction look at the
// reading only, never at the kind. Arithmetic stops at the ends of the range, years 1 and 9999.
class DateTime {
 public:
  constexpr DateTime() = default;

  // Throws std::out_of_range for an impossible date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

  // The stored form: ticks in the low 62 bits and the kind in the top two. A local date is stored as universal ticks
  // with the top bit set, so it names the same instant when it is read in another time zone.
  static DateTime FromBinary(int64_t binary);
  int64_t ToBinary() const;

  // True unix time. The result of FromUnixSeconds is universal; a date without a kind counts as local.
  static DateTime FromUnixSeconds(int64_t seconds);
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  // Reads "2027-01-04", "2027-01-04T09:00", "2027/1/4 9:00:30" or "01/04/2027 09:00:30".
  static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind = DateTimeKind::Unspecified);

  static bool IsLeapYear(int year);
  // Zero for a month outside 1 to 12.
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  DateTime WithKind(DateTimeKind kind) const { return FromTicks(ticks_, kind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  int DayOfYear() const;
  platform::DayOfWeek DayOfWeek() const;
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
  // The midnight at which this date's day began.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // A day that the resulting month lacks becomes that month's last.
  DateTime AddMonths(int count) const;

  // Conversions by the process's time zone. A date without a kind is taken to be of the other kind.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Formats with runs of y, M, d, H, h, m, s, f and t; a backslash or quotes keep text as it stands.
  // Throws std::invalid_argument for a malformed format.
  std::string ToString(std::string_view format = "MM/dd/yyyy HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
