/*
 * Expresses waits as conditions handed to the scheduler, and joins several tasks by awaiting them
 * in turn.
 */
#include "engine/task/wait.h"

#include "engine/task/scheduler.h"

namespace engine {

Task<> Delay(float seconds, Lifetime token, TimeMode mode) {
  // The tolerance lets a frame that lands just short of the end count as reaching it.
  const double end = Time::Now(mode) + seconds - Time::kTolerance;
  return WaitUntil([end, mode] { return Time::Now(mode) >= end; }, std::move(token));
}

Task<> NextFrame(Lifetime token) {
  // A wait begun before this frame's pass is tested in it, so the frame number has to be compared.
  return WaitUntil([frame = Time::Frame()] { return Time::Frame() > frame; }, std::move(token));
}

Task<> EndOfFrame(Lifetime token) {
  return Scheduler::Instance().Wait(Scheduler::Moment::EndOfFrame, [] { return true; }, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, Lifetime token) {
  return Scheduler::Instance().Wait(Scheduler::Moment::Update, std::move(condition), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (const Task<>& task : tasks) {
    if (first) task.Forget();  // Only one error can be handed on; the others are logged.
    try {
      // Tasks run on while an earlier one is awaited, so the order costs no time; catching here
      // lets the rest be awaited after a failure.
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace engine
