/*
 * Collects actions from other threads under a lock and runs them from a drain that the dispatcher
 * starts every frame.
 */
#include "framework/events/main_thread_call.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/task/streams.h"
#include "engine/task/task_state.h"

namespace ZtFramework {
namespace {

struct Dispatcher : Singleton<Dispatcher>, Object {
  Dispatcher() {
    EveryFrame(this, [this] { queue->Drain(); });
  }

  // Shared, so that a thread holding the queue can still add to it after the dispatcher is gone.
  std::shared_ptr<CallQueue> queue = std::make_shared<CallQueue>();
};

}  // namespace

void CallQueue::AddCall(Action action) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back(std::move(action));
  hasCalls_ = true;
}

void CallQueue::Drain() {
  // Spares idle frames the lock.
  if (!hasCalls_) return;
  std::vector<Action> working;
  {
    const std::scoped_lock lock(mutex_);
    // The actions run after the lock is released, so one may add another without a deadlock; that
    // one waits for the next drain.
    working.swap(waiting_);
    hasCalls_ = false;
  }
  for (const Action& action : working) {
    try {
      action();
    } catch (const Cancelled&) {
      // Its owner is gone, which is no failure.
    } catch (const std::exception& error) {
      Log::Warning("A queued call failed: {}", error.what());
    }
  }
}

std::shared_ptr<CallQueue> MainThreadCall::Queue() { return Dispatcher::Instance().queue; }

}  // namespace ZtFramework
