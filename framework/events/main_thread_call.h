#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/signal.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Actions that any thread may add and one thread runs.
class CallQueue {
 public:
  void AddCall(Action action);
  // Runs, in order, what was added before this call. A failing action does not stop the others.
  void Drain();

 private:
  std::mutex mutex_;
  std::vector<Action> waiting_;
  std::atomic<bool> hasCalls_ = false;
};

// The one bridge to the main thread: actions run in the order added at the next drain, once a frame, and never
// inside the call that adds them. Those still queued when the game ends are dropped.
namespace MainThreadCall {

// The game's queue. Another thread takes this from the main thread and adds through it; that stays safe after the
// game has ended.
std::shared_ptr<CallQueue> Queue();

inline void AddCall(Action action) { Queue()->AddCall(std::move(action)); }

// The arguments are copied now.
template <class F, class... Args>
void SafeCallback(F action, Args... args) {
  AddCall(std::bind_front(std::move(action), std::move(args)...));
}

}  // namespace MainThreadCall
}  // namespace ZtFramework
