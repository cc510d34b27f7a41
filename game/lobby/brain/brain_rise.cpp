/*
 * Moves its node at a steady pace to a fixed end height. A change of speed replaces the running
 * tween with one timed for the distance still to go, in small steps so that the pace does not
 * jump.
 */
#include "game/lobby/brain/brain_rise.h"

#include <algorithm>

#include "engine/task/wait.h"
#include "engine/tween/tweens.h"

namespace ZtGame {
namespace {

constexpr float kUnitsPerSecondAtSpeedOne = 20;
// Keeps a row without a speed from dividing by zero.
constexpr float kLeastSpeed = 0.01f;
constexpr int kRampSteps = 5;
constexpr float kRampStepSeconds = 0.2f;

float SecondsFor(float distance, float speed) {
  // A distance of 400 at speed 2 takes 400 / (20 * 2) = 10 seconds.
  return distance / (kUnitsPerSecondAtSpeedOne * std::max(speed, kLeastSpeed));
}

}  // namespace

void BrainRise::Start(const BrainGameLevelConfig& level, float endPosY) {
  steps_ = level.speedInfoList;
  std::ranges::sort(steps_, {}, &SpeedInfo::Progress);
  speed_ = level.MoveSpeed;
  endPosY_ = endPosY;
  // The first leg is timed from height 0, wherever the block stands.
  RiseFor(SecondsFor(endPosY_, speed_));
}

void BrainRise::HandleProgressSpeed(float clearedShare) {
  // Takes at most one step a call and relies on the sorted order; a share that passes two
  // thresholds reaches the second on the next call.
  if (nextStep_ >= steps_.size() || clearedShare < steps_[nextStep_].Progress) return;
  const float previous = std::exchange(speed_, steps_[nextStep_++].Speed);
  ChangeSpeed(previous, speed_);
}

void BrainRise::ChangeSpeed(float current, float target) {
  // Two ramps at once would keep replacing each other's tweens.
  ramp_.Cancel();
  ramp_ = ChangeSpeedBase(current, target);
}

Task<> BrainRise::ChangeSpeedBase(float current, float target) {
  for (int step = 1; step <= kRampSteps; ++step) {
    // A new tween would run despite the pause, so the ramp waits here too.
    if (paused_) co_await WaitUntil([this] { return !paused_; });
    // From speed 1 to 2 the steps are 1.2, 1.4, 1.6, 1.8 and 2.
    const float speed = Lerp(current, target, static_cast<float>(step) / kRampSteps);
    RiseFor(SecondsFor(endPosY_ - GetNode().LocalPosition().y, speed));
    co_await Delay(kRampStepSeconds);
  }
}

void BrainRise::RiseFor(float seconds) {
  moveTween_.Kill();
  moveTween_ = TweenMoveY(GetNode(), Space::Local, endPosY_, seconds).SetEase(Ease::Linear);
}

void BrainRise::SetPaused(bool paused) {
  paused_ = paused;
  paused ? moveTween_.Pause() : moveTween_.Resume();
}

void BrainRise::Stop() {
  // The ramp goes first, since its next step would start a new tween.
  ramp_.Cancel();
  KillTweens(GetNode());
}

}  // namespace ZtGame
