/*
 * Gives tests control over frames and input and collects logged errors. The listener fills a list
 * that TakeErrors empties, and whatever is left when the fixture ends fails the test.
 */
#include "tests/support/engine_fixture.h"

#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace tests {

using namespace engine;

EngineFixture::EngineFixture()
    : listener_([this](LogLevel level, std::string_view message) {
        // The list is locked because messages may come from other threads.
        const std::lock_guard lock(mutex_);
        if (level >= LogLevel::Error) errors_.emplace_back(message);
      }) {
  Random::Seed(1);
}

EngineFixture::~EngineFixture() {
  // Comes first so that errors logged during shutdown count too.
  ShutDownEngine();
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged error: " << error;
}

void EngineFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) World::Instance().Step();
}

void EngineFixture::StepSeconds(float seconds) {
  // Rounds up to whole frames. The tolerance keeps a product just above 6 from becoming 7.
  Step(static_cast<int>(std::ceil((seconds - Time::kTolerance) * Time::kFramesPerSecond)));
}

void EngineFixture::Click(Vec2 screenPoint) {
  Input::Instance().PushDown(screenPoint);
  Step();
  Input::Instance().PushUp(screenPoint);
  Step();
}

std::vector<std::string> EngineFixture::TakeErrors() {
  const std::lock_guard lock(mutex_);
  return std::exchange(errors_, {});
}

}  // namespace tests
