#pragma once

#include <functional>
#include <string>

#include "platform/clock.h"

namespace platform {

class SettingsStore;

// What the operating system says about time.
struct TimeSources {
  std::function<DateTime()> wallClock;
  // Counts on through sleep and cannot be set.
  std::function<TimeSpan()> sinceBoot;
  std::string bootId;

  static TimeSources OfThisMachine();
};

// Reads the system time once for each boot of the machine and counts on from there.
class SystemClock final : public Clock {
 public:
  explicit SystemClock(SettingsStore& store, TimeSources sources = TimeSources::OfThisMachine());

  DateTime UtcNow() const override { return bootTime_ + sources_.sinceBoot(); }
  DateTime DeviceUtcNow() const override { return sources_.wallClock(); }
  void Checkpoint() override;

 private:
  SettingsStore& store_;
  TimeSources sources_;
  DateTime bootTime_;
};

}  // namespace platform
