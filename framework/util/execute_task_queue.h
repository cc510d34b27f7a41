#pragma once

#include <deque>
#include <memory>

#include "engine/core/signal.h"
#include "engine/task/task.h"
#include "framework/prelude.h"

namespace ZtFramework {

enum class EnumQueueState { Idle, Playing, Over };
enum class EnumQueueTaskActionResult { Continue, Interupted };

class IQueueTask {
 public:
  virtual ~IQueueTask() = default;

  virtual void OnStart() {}
  // Called after the action has completed normally.
  virtual void OnFinish() {}
  // Answering Interupted drops the tasks that are still waiting.
  virtual Task<EnumQueueTaskActionResult> DoAction(Lifetime cancellationToken) = 0;
  // Asked once, when the task is pushed.
  virtual bool CanDoTask() = 0;
};

// Runs tasks one after the other. The run ends when the queue is destroyed, so its holder keeps it until then.
class ExecuteTaskQueue : public Object {
 public:
  ~ExecuteTaskQueue() override { running_.Cancel(); }

  // Called when a run finds no task left, and when the token ends.
  Action OnQueueComplete;

  void PushToQueue(std::shared_ptr<IQueueTask> task);
  bool HasTaskToExecute() const { return !tasks_.empty(); }
  // Starts the run if a task is waiting. Once the token is over, the waiting tasks are dropped.
  void CheckToExecute(Lifetime tokenAttached);
  // Does nothing once the queue is Over; Clean makes it usable again.
  void Execute();
  void Clean();
  EnumQueueState State() const { return state_; }

 private:
  Task<> Run();
  void ReactToCancellation();
  void Complete();

  std::deque<std::shared_ptr<IQueueTask>> tasks_;
  EnumQueueState state_ = EnumQueueState::Idle;
  Lifetime token_;
  bool watchingToken_ = false;
  CancellationSource watch_;
  Task<> running_;
};

}  // namespace ZtFramework
