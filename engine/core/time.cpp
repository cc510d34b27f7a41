/*
 * Counts frames in one singleton and derives seconds from the counts. Dividing a count, not
 * summing steps, keeps rounding errors from piling up in real time.
 */
#include "engine/core/time.h"

#include "engine/core/singleton.h"

namespace engine::Time {
namespace {

struct State : Singleton<State> {
  std::int64_t frame = 0;
  double scaledFrames = 0;
  float scale = 1;
};

}  // namespace

float Delta(TimeMode mode) { return mode == TimeMode::Real ? kStep : kStep * Scale(); }

double Now(TimeMode mode) {
  const State& state = State::Instance();
  return (mode == TimeMode::Real ? static_cast<double>(state.frame) : state.scaledFrames) / kFramesPerSecond;
}

std::int64_t Frame() { return State::Instance().frame; }
float Scale() { return State::Instance().scale; }
void SetScale(float scale) { State::Instance().scale = scale; }

void Advance() {
  State& state = State::Instance();
  ++state.frame;
  // Adds the scale of this moment, so a later change leaves past time alone: 60 frames at 0.5 make
  // half a second.
  state.scaledFrames += state.scale;
}

}  // namespace engine::Time
