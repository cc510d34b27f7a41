#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// The state behind a `Tween`: one step function, or the parts of a sequence. Only the tween library uses it.
struct Timeline {
  enum class Status { Running, Completed, Killed };
  struct Part {
    float start;
    std::shared_ptr<Timeline> timeline;
  };

  bool IsLive() const { return status == Status::Running && !target.IsOver() && !owner.IsOver(); }
  bool IsEndless() const { return loops < 0; }
  // With the delay and all loops; an endless one counts a single loop.
  float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

  // Plays forward to `time`, counted from before the delay, with all callbacks.
  void PlayTo(double time);

  Lifetime target;
  Lifetime owner;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  std::variant<Ease, Curve> easing = Ease::OutQuad;
  TimeMode timeMode = TimeMode::Scaled;
  bool relative = false;
  bool paused = false;
  bool nested = false;
  // True while `PlayTo` runs.
  bool playing = false;
  Status status = Status::Running;
  double position = 0;

  std::function<TweenStep(bool)> begin;
  std::vector<Part> parts;
  float lastAppendedAt = 0;

  Action onStart;
  Action onUpdate;
  Action onLoop;
  Action onComplete;
  std::optional<CompletionSource<bool>> ended;

 private:
  bool IsBackward(int loop) const { return loopMode == LoopMode::Yoyo && loop % 2 == 1; }
  float Progress(float time) const;
  void Start();
  void PlayLoopTo(float time);
  void Finish();
  // Shows the state at a time within one loop, without callbacks.
  void Pose(float time);
  void PoseAt(float timeWithDelay);
  void RewindParts();
  void Call(const Action& action) const;

  TweenStep step_;
  bool started_ = false;
  int loop_ = 0;
};

}  // namespace engine
