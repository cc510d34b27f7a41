#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

// Thrown where a cancelled task is awaited. A coroutine that lets it through is cancelled in turn, silently.
struct Cancelled : std::exception {
  const char* what() const noexcept override { return "cancelled"; }
};

// What a task's handles, its coroutine and its waiters share. Only the task library uses it.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  enum class Status { Pending, Succeeded, Failed, Cancelled };

  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  // Logs an error that nobody looked at.
  ~TaskState();

  bool IsPending() const { return status_ == Status::Pending; }
  Status GetStatus() const { return status_; }
  void ThrowUnlessSucceeded();
  // Marks the result as unwanted, so that an error is logged as soon as it happens.
  void Forget();

  // These end a pending task and resume its waiters; later calls do nothing.
  void Succeed() { Settle(Status::Succeeded); }
  void Fail(const std::exception_ptr& error);
  // Also destroys the coroutine, at once or, while it is running, when it next suspends.
  void Cancel();

  // Binds the state to its coroutine, which is about to run.
  void Start(std::coroutine_handle<> frame, Lifetime owner);
  // The coroutine has run to its end and its frame is gone.
  void Finish(const std::exception_ptr& error);
  // The coroutine suspends until `awaited` ends.
  void WaitFor(TaskState& awaited);

  bool IsOwnerGone() const { return owner_.IsOver(); }
  // True when every coroutine that waited for this task has lost its owner or ended.
  bool IsAbandoned() const;

 private:
  void Settle(Status status);
  void Resume();
  void ReportError();

  Status status_ = Status::Pending;
  std::exception_ptr error_;
  bool errorSeen_ = false;
  bool forgotten_ = false;
  bool running_ = false;
  bool cancelRequested_ = false;
  std::coroutine_handle<> frame_;
  Lifetime owner_;
  std::vector<std::weak_ptr<TaskState>> waiters_;
};

// Cancels a task that is still pending when the scheduler next looks; safe inside destructors.
void CancelLater(const std::shared_ptr<TaskState>& task);

template <class T>
struct TaskResult : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

}  // namespace engine
