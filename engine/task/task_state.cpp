/*
 * Carries a task from pending to its one final status. A coroutine binds its frame with Start,
 * parks on another task with WaitFor and reports its end through Finish. Every ending passes
 * through Settle, which resumes the waiters.
 */
#include "engine/task/task_state.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/task/scheduler.h"

namespace engine {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

TaskState::~TaskState() { ReportError(); }

void TaskState::ThrowUnlessSucceeded() {
  if (status_ == Status::Succeeded) return;
  if (status_ == Status::Pending) throw std::logic_error("the result of a task that has not ended");
  if (status_ == Status::Cancelled) throw Cancelled();
  errorSeen_ = true;
  std::rethrow_exception(error_);
}

void TaskState::Forget() {
  forgotten_ = true;
  ReportError();
}

void TaskState::ReportError() {
  if (error_ && !std::exchange(errorSeen_, true)) Log::Exception("task", error_);
}

void TaskState::Fail(const std::exception_ptr& error) {
  if (!IsPending()) return;
  if (IsCancellation(error)) return Settle(Status::Cancelled);
  error_ = error;
  if (forgotten_) ReportError();
  Settle(Status::Failed);
}

void TaskState::Cancel() {
  if (!IsPending()) return;
  // A running frame cannot be destroyed from within, so only a request is left; WaitFor honours it
  // once the frame is suspended.
  if (running_) {
    cancelRequested_ = true;
    return;
  }
  const auto keepAlive = shared_from_this();
  // The handle is cleared first, so that a destructor in the frame that leads back here finds
  // nothing to destroy twice.
  if (frame_) std::exchange(frame_, nullptr).destroy();
  Settle(Status::Cancelled);
}

void TaskState::Start(std::coroutine_handle<> frame, Lifetime owner) {
  frame_ = frame;
  owner_ = std::move(owner);
  running_ = true;
  Scheduler::Instance().Track(shared_from_this());
}

void TaskState::Finish(const std::exception_ptr& error) {
  frame_ = nullptr;
  running_ = false;
  error ? Fail(error) : Succeed();
}

void TaskState::WaitFor(TaskState& awaited) {
  running_ = false;
  if (cancelRequested_) return Cancel();
  awaited.waiters_.push_back(weak_from_this());
}

bool TaskState::IsAbandoned() const {
  // A task that nobody has awaited yet is not abandoned, though `all_of` would be true for an
  // empty list.
  return !waiters_.empty() && std::ranges::all_of(waiters_, [](const auto& weak) {
    const auto waiter = weak.lock();
    return !waiter || !waiter->IsPending() || waiter->IsOwnerGone();
  });
}

void TaskState::Settle(Status status) {
  if (!IsPending()) return;
  // Changed before the waiters resume, because they fetch the result inside the loop below.
  status_ = status;
  const auto keepAlive = shared_from_this();
  for (const auto& weak : std::exchange(waiters_, {})) {
    if (const auto waiter = weak.lock()) waiter->Resume();
  }
}

void TaskState::Resume() {
  // The waiter may have ended, and lost its frame, since it began to wait.
  if (!frame_) return;
  if (IsOwnerGone() || Scheduler::Instance().IsStopping()) return Cancel();
  running_ = true;
  frame_.resume();
}

}  // namespace engine
