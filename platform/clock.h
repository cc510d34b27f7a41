#pragma once

#include "platform/date_time.h"

namespace platform {

// The one source of the date and time.
class Clock {
 public:
  virtual ~Clock() = default;

  // Universal time that goes on evenly when someone changes the system time.
  virtual DateTime UtcNow() const = 0;
  // Universal time as the system shows it.
  virtual DateTime DeviceUtcNow() const = 0;
  // Stores what the next run needs to see through a change of the system time made in between.
  virtual void Checkpoint() {}
};

Clock& TheClock();

// Local time by the tamper-resistant clock. Every timer and activity window reads this.
DateTime Now();
// Local time as the system shows it.
DateTime DeviceNow();

}  // namespace platform
