/*
 * Keeps a queue of waits for each moment and a list of running coroutines. Poll tests the waits
 * and ends those whose condition holds, which resumes the coroutines awaiting them. Before that it
 * cancels orphans and the tasks handed to CancelLater.
 */
#include "engine/task/scheduler.h"

namespace engine {

void CancelLater(const std::shared_ptr<TaskState>& task) {
  if (Scheduler* scheduler = Scheduler::Existing(); scheduler && task->IsPending()) scheduler->CancelLater(task);
}

Task<> Scheduler::Wait(Moment moment, std::function<bool()> condition, Lifetime token) {
  auto state = std::make_shared<TaskResult<void>>();
  waits_[static_cast<int>(moment)].push_back({state, std::move(condition), std::move(token)});
  return Task<>(std::move(state));
}

void Scheduler::Poll(Moment moment) {
  CancelOrphans();
  auto& waits = waits_[static_cast<int>(moment)];
  // Waits that begin during the pass belong to the next one.
  for (std::size_t i = 0, count = waits.size(); i < count; ++i) Test(waits[i]);
  std::erase_if(waits, [](const PendingWait& wait) { return wait.task.expired(); });
}

void Scheduler::Test(PendingWait& wait) {
  const auto task = wait.task.lock();
  if (!task) return;
  try {
    // A cancelled task is no longer pending, so the condition, which may refer to things that are
    // gone, is not called.
    if (wait.token.IsOver() || task->IsAbandoned()) task->Cancel();
    if (task->IsPending() && wait.condition()) task->Succeed();
  } catch (...) {
    // An error thrown by the condition reaches whoever awaits the task.
    task->Fail(std::current_exception());
  }
  if (!task->IsPending()) wait.task.reset();
}

void Scheduler::CancelOrphans() {
  // By index: a cancellation may resume a coroutine that starts others.
  for (std::size_t i = 0; i < coroutines_.size(); ++i) {
    if (coroutines_[i]->IsOwnerGone()) coroutines_[i]->Cancel();
  }
  while (!doomed_.empty()) {
    for (const auto& task : std::exchange(doomed_, {})) task->Cancel();
  }
  std::erase_if(coroutines_, [](const auto& coroutine) { return !coroutine->IsPending(); });
}

void Scheduler::CancelAll() {
  // While this is set, a waiter about to resume is cancelled in place of running on.
  stopping_ = true;
  while (!coroutines_.empty()) {
    for (const auto& coroutine : std::exchange(coroutines_, {})) coroutine->Cancel();
  }
  for (auto& waits : waits_) waits.clear();
  doomed_.clear();
  stopping_ = false;
}

}  // namespace engine
