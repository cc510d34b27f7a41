/*
 * Holds a length of time as one signed 64-bit count of ticks, so that adding and comparing are
 * exact integer work. Fractional input passes through Scaled, which rounds to the nearest tick and
 * turns NaN into zero. Reading goes two ways: as whole clock parts, or as the full length in one
 * unit.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace platform {

// A signed length of time in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;

  // The factories saturate at about 14,600 years, so that sums of spans and dates cannot overflow.
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // For 1.5 milliseconds, Scaled multiplies the whole 1 by 10,000 and adds half of 10,000, which
  // gives 15,000 ticks.
  static TimeSpan FromMilliseconds(double count) { return Scaled(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return Scaled(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return Scaled(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return Scaled(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return Scaled(count, kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks_; }

  // The parts of the span as a clock shows them: Hours is -23 to 23, and so on.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // Division and remainder both cut toward zero, so the parts of a negative span are negative or
  // zero: -90 minutes has Hours -1 and Minutes -30, which still add up to the span.
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  // Unlike the parts above, these convert the whole span: 90 minutes has Hours 1 but TotalHours
  // 1.5.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Private and explicit, so a bare integer cannot pass for a span; callers have to name the unit
  // through a factory.
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static TimeSpan Scaled(double count, int64_t ticksPerUnit);

  int64_t ticks_ = 0;
};

}  // namespace platform
