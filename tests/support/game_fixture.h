#pragma once

#include <string_view>

#include "game/app/game_start.h"
#include "game/prelude.h"
#include "tests/support/framework_fixture.h"

namespace tests {

// For tests of the whole game, which they start as the programs do.
class GameFixture : public FrameworkFixture {
 protected:
  static engine::Node* Find(std::string_view path) { return engine::World::Instance().FindActive(path); }

  // Runs frames until the condition holds; false after a minute of game time.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < kPatienceFrames && !condition(); ++frame) Step();
    return condition();
  }

  // Starts the game, at a developer screen if one is named, and runs until the loading screen is gone.
  static void StartAt(std::string screen) {
    ZtGame::StartGame({.Screen = std::move(screen)});
    Step();
    ASSERT_TRUE(RunUntil([] { return !Find("StartLoading"); }));
  }

 private:
  static constexpr int kPatienceFrames = 3600;
};

}  // namespace tests
