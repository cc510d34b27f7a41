/*
 * Runs the queued tasks in order inside one coroutine. CheckToExecute stores the token, sets a
 * watch on it for every frame and calls Execute, which starts Run unless one is still going. Run
 * takes tasks from the front until none is left and then reports through Complete, while
 * ReactToCancellation empties the queue once the token is over.
 */
#include "framework/util/execute_task_queue.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/task/streams.h"

namespace ZtFramework {

void ExecuteTaskQueue::PushToQueue(std::shared_ptr<IQueueTask> task) {
  if (task->CanDoTask()) tasks_.push_back(std::move(task));
}

void ExecuteTaskQueue::CheckToExecute(Lifetime tokenAttached) {
  if (!HasTaskToExecute()) return;
  token_ = std::move(tokenAttached);
  watchingToken_ = true;
  watch_.Cancel();
  EveryFrame(watch_.Token(), [this] { ReactToCancellation(); });
  Execute();
}

void ExecuteTaskQueue::Execute() {
  if (state_ == EnumQueueState::Over || !running_.IsDone()) return;
  const Lifetime self = this;
  Task<> run = Run();
  // Run may already have called back before it returns, and a callback may have destroyed the
  // queue, so the member is written only while the queue lives.
  if (!self.IsOver()) running_ = std::move(run);
}

void ExecuteTaskQueue::Clean() {
  state_ = EnumQueueState::Idle;
  tasks_.clear();
}

Task<> ExecuteTaskQueue::Run() {
  // Any of the callbacks may destroy the queue.
  const Lifetime self = this;
  ReactToCancellation();
  while (!self.IsOver() && HasTaskToExecute()) {
    state_ = EnumQueueState::Playing;
    // The local pointer keeps the task alive through its action, even if Clean empties the queue
    // meanwhile.
    const std::shared_ptr<IQueueTask> task = std::move(tasks_.front());
    tasks_.pop_front();
    bool goOn = false;
    try {
      task->OnStart();
      const Task<EnumQueueTaskActionResult> action = task->DoAction(token_);
      // The action refers to its task, so it must not outlive this turn of the loop.
      const ScopeExit endAction([&] { action.Cancel(); });
      goOn = co_await action == EnumQueueTaskActionResult::Continue;
      task->OnFinish();
    } catch (const Cancelled&) {
      goOn = false;
    } catch (...) {
      goOn = false;
      Log::Exception("queued task", std::current_exception());
    }
    if (self.IsOver()) co_return;
    // An interrupted, cancelled or failed task takes the waiting ones with it, so the loop ends
    // and Complete follows.
    if (!goOn) tasks_.clear();
    ReactToCancellation();
  }
  if (!self.IsOver()) Complete();
}

void ExecuteTaskQueue::ReactToCancellation() {
  // The exchange lets this act once for each CheckToExecute, although both the frame watch and Run
  // call it.
  if (!token_.IsOver() || !std::exchange(watchingToken_, false)) return;
  Clean();
  if (const Action callback = OnQueueComplete) callback();
}

void ExecuteTaskQueue::Complete() {
  state_ = EnumQueueState::Over;
  if (const Action callback = OnQueueComplete) callback();
}

}  // namespace ZtFramework
