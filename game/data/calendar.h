#pragma once

#include "platform/date_time.h"

// The turns of days and weeks, on local dates.
namespace ZtGame::Calendar {

// The midnight that ends a cycle of whole calendar days, the day of `start` being the first.
inline platform::DateTime EndOfCycle(platform::DateTime start, int days) { return start.AddDays(days).Date(); }

// Today included: 7 on a Monday, 1 on a Sunday.
inline int DaysLeftInWeek(platform::DateTime now) {
  constexpr int kDaysInWeek = 7;
  const int daysSinceMonday = (static_cast<int>(now.DayOfWeek()) + kDaysInWeek - 1) % kDaysInWeek;
  return kDaysInWeek - daysSinceMonday;
}

inline platform::TimeSpan TimeLeftInWeek(platform::DateTime now) { return EndOfCycle(now, DaysLeftInWeek(now)) - now; }

}  // namespace ZtGame::Calendar
