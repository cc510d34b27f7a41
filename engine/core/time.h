#pragma once

#include <cstdint>

namespace engine {

// Scaled time follows `Time::Scale`; real time ignores it. Both advance only with the frame loop.
enum class TimeMode { Scaled, Real };

// The frame loop's clock. Logic always steps at 60 Hz.
namespace Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kStep = 1.0f / kFramesPerSecond;
// Slack for comparing sums of steps with a duration, so that 0.1 s is always six frames.
inline constexpr float kTolerance = 1e-4f;

// Seconds of this frame.
float Delta(TimeMode mode = TimeMode::Scaled);
// Seconds since the start.
double Now(TimeMode mode = TimeMode::Scaled);
std::int64_t Frame();
float Scale();
void SetScale(float scale);
// Begins the next frame; only the world calls it.
void Advance();

}  // namespace Time
}  // namespace engine
