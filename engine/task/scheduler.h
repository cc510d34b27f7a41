#pragma once

#include <array>
#include <deque>
#include <functional>

#include "engine/core/singleton.h"
#include "engine/task/task.h"

namespace engine {

// Polls the waits once a frame and keeps track of coroutines so that none outlives its owner. The world drives it.
class Scheduler : public Singleton<Scheduler> {
 public:
  enum class Moment { Update, EndOfFrame };

  ~Scheduler() { CancelAll(); }

  Task<> Wait(Moment moment, std::function<bool()> condition, Lifetime token);
  void Track(std::shared_ptr<TaskState> coroutine) { coroutines_.push_back(std::move(coroutine)); }
  void CancelLater(std::shared_ptr<TaskState> task) { doomed_.push_back(std::move(task)); }

  void Poll(Moment moment);
  // Cancels the coroutines whose owner is gone.
  void CancelOrphans();
  // Destroys every coroutine without letting any of them run further.
  void CancelAll();
  bool IsStopping() const { return stopping_; }

 private:
  struct PendingWait {
    // Weak, so that a wait vanishes with the coroutine frame that its condition refers to.
    std::weak_ptr<TaskState> task;
    std::function<bool()> condition;
    Lifetime token;
  };

  static void Test(PendingWait& wait);

  std::array<std::deque<PendingWait>, 2> waits_;
  std::vector<std::shared_ptr<TaskState>> coroutines_;
  std::vector<std::shared_ptr<TaskState>> doomed_;
  bool stopping_ = false;
};

}  // namespace engine
