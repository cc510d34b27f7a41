#pragma once

#include <functional>
#include <utility>

#include "engine/task/task_state.h"

namespace engine {

template <class T>
class TaskPromise;

// A coroutine, or any other result that comes later, on the main thread. It starts when it is called.
//
// A coroutine is owned by its first parameter that is an `Object&` or a `Lifetime`; for a method of a component or
// another Object that is `*this`. It never resumes once its owner is gone: its locals are destroyed and whoever awaits
// it is cancelled too. Take other parameters by value, and never make a capturing lambda a coroutine.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = TaskPromise<T>;

  // A task without a result that has already succeeded.
  Task()
    requires std::is_void_v<T>
      : state_(std::make_shared<TaskResult<T>>()) {
    state_->Succeed();
  }
  explicit Task(std::shared_ptr<TaskResult<T>> state) : state_(std::move(state)) {}

  bool IsDone() const { return !state_->IsPending(); }
  bool IsCancelled() const { return state_->GetStatus() == TaskState::Status::Cancelled; }
  // The result of a task that is done; throws its error, or `Cancelled`.
  T Result() const {
    state_->ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }
  // Lets the task run on its own; an error is logged.
  void Forget() const { state_->Forget(); }
  void Cancel() const { state_->Cancel(); }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    waiter.promise().State().WaitFor(*state_);
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<TaskResult<T>> state_;
};

template <class T>
class TaskPromiseBase {
 public:
  template <class... Parameters>
  explicit TaskPromiseBase(const Parameters&... parameters) {
    (void)(TakeOwner(parameters) || ...);
  }

  Task<T> get_return_object() {
    using Handle = std::coroutine_handle<TaskPromise<T>>;
    state_->Start(Handle::from_promise(static_cast<TaskPromise<T>&>(*this)), std::move(owner_));
    return Task<T>(state_);
  }
  std::suspend_never initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept { return FinalAwaiter{}; }
  void unhandled_exception() { error_ = std::current_exception(); }
  TaskResult<T>& State() { return *state_; }

 private:
  // Frees the frame before the waiters go on, so that they never see its locals alive.
  struct FinalAwaiter : std::suspend_always {
    [[clang::noinline]] void await_suspend(std::coroutine_handle<TaskPromise<T>> frame) noexcept {
      const auto state = frame.promise().state_;
      const auto error = frame.promise().error_;
      frame.destroy();
      state->Finish(error);
    }
  };

  template <class Parameter>
  bool TakeOwner(const Parameter& parameter) {
    constexpr bool kOwns = std::is_base_of_v<Object, Parameter> || std::is_same_v<Parameter, Lifetime>;
    if constexpr (kOwns) owner_ = parameter;
    return kOwns;
  }

  std::shared_ptr<TaskResult<T>> state_ = std::make_shared<TaskResult<T>>();
  Lifetime owner_;
  std::exception_ptr error_;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  using TaskPromiseBase<T>::TaskPromiseBase;
  void return_value(T value) { this->State().value.emplace(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  using TaskPromiseBase<void>::TaskPromiseBase;
  void return_void() {}
};

// A task that is ended by hand. Waiters resume inside the call that ends it; only the first such call counts.
// Copies share the task, and when the last of them goes while it is pending, it is cancelled at the next frame.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(shared_->state); }
  bool IsDone() const { return !shared_->state->IsPending(); }

  template <class... Value>
  void SetResult(Value&&... value) const {
    if (IsDone()) return;
    shared_->state->value.emplace(std::forward<Value>(value)...);
    shared_->state->Succeed();
  }
  void SetError(const std::exception_ptr& error) const { shared_->state->Fail(error); }
  void Cancel() const { shared_->state->Cancel(); }

 private:
  struct Shared {
    ~Shared() { CancelLater(state); }
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace engine
