#pragma once

#include <chrono>
#include <thread>

#include "engine/core/time.h"

namespace engine {

// Keeps the fixed steps in time with the real clock.
class FramePacer {
 public:
  // Sleeps until `fewest` steps are due and answers how many are. Time lost in a longer stall is not made up.
  int AwaitSteps(int fewest = 1) {
    std::this_thread::sleep_until(next_ + (fewest - 1) * kStep);
    const Clock::time_point now = Clock::now();
    const auto due = 1 + (now - next_) / kStep;
    next_ = due > kMostSteps ? now + kStep : next_ + due * kStep;
    return static_cast<int>(due > kMostSteps ? kMostSteps : due);
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
  static constexpr int kMostSteps = 8;

  Clock::time_point next_ = Clock::now();
};

}  // namespace engine
