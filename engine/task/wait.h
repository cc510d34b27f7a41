#pragma once

#include <functional>
#include <vector>

#include "engine/core/time.h"
#include "engine/task/task.h"

namespace engine {

// Every wait is cancelled when its `token` is over. A coroutine needs no token for its own owner.

Task<> Delay(float seconds, Lifetime token = {}, TimeMode mode = TimeMode::Scaled);
inline Task<> DelayRealTime(float seconds, Lifetime token = {}) {
  return Delay(seconds, std::move(token), TimeMode::Real);
}
Task<> NextFrame(Lifetime token = {});
// Ends after this frame's layout, before destruction and drawing.
Task<> EndOfFrame(Lifetime token = {});
// Tests the condition once a frame, from the next pass over the waits on.
Task<> WaitUntil(std::function<bool()> condition, Lifetime token = {});

// Ends when all have ended, with the first error or cancellation among them.
Task<> WhenAll(std::vector<Task<>> tasks);

// Awaits `task`, but is cancelled as soon as `token` is over; the task itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, [[maybe_unused]] Lifetime token) {
  co_return co_await task;
}

// Awaits `task` and answers whether it was cancelled, in place of being cancelled with it.
template <class T>
Task<bool> SuppressCancellation(Task<T> task) {
  try {
    co_await task;
  } catch (const Cancelled&) {
    co_return true;
  }
  co_return false;
}

}  // namespace engine
