#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace tests {

// A fresh, seeded engine for each test. A logged error fails the test unless the test takes it.
class EngineFixture : public ::testing::Test {
 public:
  ~EngineFixture() override;

 protected:
  EngineFixture();

  static engine::Node& Scene() { return engine::World::Instance().Scene(); }
  static void Step(int frames = 1);
  static void StepSeconds(float seconds);
  // Presses and releases at a screen point, a frame each.
  static void Click(engine::Vec2 screenPoint);
  static void Click(const engine::Node& node) { Click(node.ScreenRect().Center()); }

  // The errors logged since the last call.
  std::vector<std::string> TakeErrors();

 private:
  std::mutex mutex_;
  std::vector<std::string> errors_;
  engine::LogListener listener_;
};

}  // namespace tests
