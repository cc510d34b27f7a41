/*
 * Plays a tween or a sequence forward in time. PlayTo takes the whole time since before the delay,
 * plays out the loops that have ended and then shows the current one. A sequence passes its eased
 * time on to its parts, which are timelines themselves. Backward loops and rewinding go through
 * Pose and PoseAt instead, which move the parts without their callbacks.
 */
#include "engine/tween/timeline.h"

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"

namespace engine {

void Timeline::PlayTo(double time) {
  position = time;
  const double played = time - delay;
  if (!IsLive() || played < -Time::kTolerance) return;
  playing = true;
  const ScopeExit stop([this] { playing = false; });
  if (!started_) Start();
  // Loops that ended since the last call are played out in turn: with three loops of 1 second, a
  // jump from the start to 2.5 finishes two and leaves the third at 0.5.
  while (IsLive() && played + Time::kTolerance >= static_cast<double>(duration) * (loop_ + 1)) {
    PlayLoopTo(duration);
    Call(onLoop);
    if (!IsEndless() && loop_ + 1 >= loops) return Finish();
    if (!IsBackward(++loop_) && IsLive()) RewindParts();
    if (IsEndless() && duration <= 0) return;  // One loop a frame.
  }
  if (IsLive()) PlayLoopTo(static_cast<float>(std::max(0.0, played - static_cast<double>(duration) * loop_)));
}

void Timeline::Start() {
  started_ = true;
  Call(onStart);
  // A part that was rewound starts anew but keeps its step, and with it the start values read the
  // first time.
  if (begin && !step_ && IsLive()) step_ = begin(relative);
}

void Timeline::PlayLoopTo(float time) {
  if (IsBackward(loop_)) {
    Pose(duration - time);
  } else {
    const float progress = Progress(time);
    if (step_) step_(progress);
    // By index: a callback may add parts.
    for (std::size_t i = 0; i < parts.size() && IsLive(); ++i) {
      parts[i].timeline->PlayTo(progress * duration - parts[i].start);
    }
  }
  Call(onUpdate);
}

void Timeline::Finish() {
  if (!IsLive()) return;
  // Set before the callback, which thus finds the tween already ended. Call would no longer run
  // it.
  status = Status::Completed;
  if (onComplete) Guarded("[Tween] callback", onComplete);
  if (ended) ended->SetResult(true);
}

float Timeline::Progress(float time) const {
  const float t = duration > 0 ? time / duration : 1;
  const Curve* curve = std::get_if<Curve>(&easing);
  return curve ? curve->Evaluate(t) : Evaluate(std::get<Ease>(easing), t);
}

void Timeline::Pose(float time) {
  const float progress = Progress(time);
  if (step_) step_(progress);
  // Parts that lie ahead are undone from the last to the first, so that the earliest start value is what stays.
  const float at = progress * duration;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (part->start + part->timeline->delay >= at) part->timeline->PoseAt(0);
  }
  for (const Part& part : parts) {
    if (part.start + part.timeline->delay < at) part.timeline->PoseAt(at - part.start);
  }
}

void Timeline::PoseAt(float timeWithDelay) {
  // Completed parts are let through, as a backward loop has to undo them.
  if (status == Status::Killed || target.IsOver() || owner.IsOver() || duration <= 0) return;
  const float played = std::clamp(timeWithDelay, delay, Length()) - delay;
  // At the very end the division gives the number of loops, so it is held to the last one.
  const int loop = std::min(static_cast<int>(played / duration), std::max(loops, 1) - 1);
  const float time = played - duration * static_cast<float>(loop);
  Pose(IsBackward(loop) ? duration - time : time);
}

void Timeline::RewindParts() {
  if (parts.empty()) return;
  for (const Part& part : parts) {
    Timeline& timeline = *part.timeline;
    if (timeline.status == Status::Killed || timeline.target.IsOver()) continue;
    timeline.status = Status::Running;
    timeline.started_ = false;
    timeline.loop_ = 0;
    timeline.RewindParts();
  }
  Pose(0);
}

void Timeline::Call(const Action& action) const {
  if (action && IsLive()) Guarded("[Tween] callback", action);
}

}  // namespace engine
