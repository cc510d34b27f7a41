/*
 * Builds repeating callbacks on a wait whose condition runs the action and never holds, so the
 * coroutine lasts until it is cancelled.
 */
#include "engine/task/streams.h"

#include "engine/core/log.h"
#include "engine/task/wait.h"

namespace engine {
namespace {

Task<> Repeat([[maybe_unused]] Lifetime owner, Action action) {
  co_await WaitUntil([&action] {
    Guarded("frame stream", action);
    return false;
  });
}

}  // namespace

void EveryFrame(Lifetime owner, Action action) { Repeat(std::move(owner), std::move(action)).Forget(); }

void EveryPeriod(Lifetime owner, float period, Action action, TimeMode mode) {
  EveryFrame(std::move(owner), [=, due = Time::Now(mode) + period]() mutable {
    if (Time::Now(mode) + Time::kTolerance < due) return;
    // Counted from the due time, so lateness does not add up: due at 1.0 and called at 1.2, with a
    // period of 1, the next is due at 2.0.
    due += period;
    action();
  });
}

}  // namespace engine
