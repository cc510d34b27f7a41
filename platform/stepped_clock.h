#pragma once

#include "engine/core/time.h"
#include "platform/clock.h"

namespace platform {

// A clock that moves only with the frame loop and by hand, for the driver and tests.
class SteppedClock final : public Clock {
 public:
  explicit SteppedClock(DateTime start) { Set(start); }

  DateTime UtcNow() const override { return origin_ + Elapsed(); }
  DateTime DeviceUtcNow() const override { return UtcNow(); }

  // A date without a kind is local time.
  void Set(DateTime now) { origin_ = now.ToUniversalTime() - Elapsed(); }
  void Advance(TimeSpan span) { origin_ = origin_ + span; }

 private:
  static TimeSpan Elapsed() {
    return TimeSpan::FromTicks(engine::Time::Frame() * TimeSpan::kTicksPerSecond / engine::Time::kFramesPerSecond);
  }

  DateTime origin_;
};

}  // namespace platform
