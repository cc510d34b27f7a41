#pragma once

#include <functional>
#include <memory>

#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/task/task.h"
#include "engine/tween/ease.h"

namespace engine {

struct Timeline;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kForever = -1;

// A handle to something that plays over time. It starts by itself in the next tween phase, eased with `OutQuad`, and
// dies with its target, without completing. Once it has ended, or when the handle is empty, every call does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  // Start values are read when the delay is over.
  Tween SetDelay(float seconds) const;
  // How many times it plays, or `kForever`; each way of a yoyo counts as one.
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
  // Makes the end value an offset from the start value.
  Tween SetRelative() const;
  Tween SetTimeMode(TimeMode mode) const;
  // Also ends it with `owner`; for callbacks that use something which the target may outlive.
  Tween TieTo(Lifetime owner) const;

  // One callback each. A callback may start or kill tweens and destroy the target.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  // At the end of every loop, the last one too.
  Tween OnLoop(Action action) const;
  Tween OnComplete(Action action) const;

  // True until it ends, also while it is paused or delayed.
  bool IsActive() const { return Live() != nullptr; }
  bool IsPlaying() const;
  // Seconds played, without the delay.
  float Elapsed() const;
  void Pause() const;
  void Resume() const;
  // Stops it where it is.
  void Kill() const;
  // Jumps to the end and runs the callbacks on the way. An endless tween is only killed.
  void Complete() const;

  // Ends when the tween has ended in any way, with true if it completed. After false the target may be gone.
  Task<bool> Ended() const;
  Task<bool> operator co_await() const { return Ended(); }
  // The same without the answer, for `WhenAll`.
  Task<> AsTask() const;

 protected:
  std::shared_ptr<Timeline> Live() const;

 private:
  friend class Sequence;

  template <class T>
  Tween With(T Timeline::* field, T value) const;

  std::weak_ptr<Timeline> timeline_;
};

// Tweens and callbacks on one line of time. Set a tween up before adding it: from then on the sequence plays it.
//
//     Sequence(node).Append(TweenScale(node, 1.2f, 0.1f)).Join(TweenAlpha(node, 0, 0.1f)).AppendCall(done);
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Lifetime target);

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCall(Action action) const;
  Sequence InsertCall(float at, Action action) const;

 private:
  float Length() const;
};

// Calls `action` once after `seconds`, unless `owner` is gone by then.
Tween DelayedCall(Lifetime owner, float seconds, Action action, TimeMode mode = TimeMode::Scaled);
// Calls `action` every `period` seconds, the first time after one period.
Tween RepeatedCall(Lifetime owner, float period, Action action, TimeMode mode = TimeMode::Scaled);

// Ends the tweens and sequences that were made for exactly this node, component or other target.
// Delayed calls have no target and are ended by their handle.
void KillTweens(const Lifetime& target);
void CompleteTweens(const Lifetime& target);
bool IsTweening(const Lifetime& target);

// Gets the eased progress: 0 at the start and 1 at the end.
using TweenStep = std::function<void(float)>;

// What all tweens are made of. `begin` runs when the tween starts, reads the start values and answers the step.
Tween StartTween(Lifetime target, float seconds, std::function<TweenStep(bool relative)> begin);

// Takes whatever `get` reads to `to`, through `set`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenProperty(Lifetime target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return StartTween(std::move(target), seconds, [=](bool relative) -> TweenStep {
    const T from = get();
    return [set, from, end = relative ? from + to : to](float t) mutable { set(Lerp(from, end, t)); };
  });
}

Tween TweenValue(Lifetime target, float from, float to, float seconds, std::function<void(float)> set);
// Counts through whole numbers.
Tween TweenCount(Lifetime target, int from, int to, float seconds, std::function<void(int)> set);

}  // namespace engine
