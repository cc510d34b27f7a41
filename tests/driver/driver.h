#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace tests {

// Ends a driven run with its reason.
struct DriverFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Unwinds a command when the game has asked to quit.
struct GameEnded {};

struct DriverOptions {
  std::uint64_t seed = 0;
  bool realTime = false;
  // A logged error does not end the run.
  bool allowErrors = false;
  // The pixels of a screenshot.
  int width = engine::kDesignSize.x;
  int height = engine::kDesignSize.y;
  // Runs a frame in place of `World::Step`, for a benchmark that times or draws it.
  std::function<void()> stepWorld;
};

// Plays the running game from outside: it steps frames and moves the pointer. Points are screen points.
// Whatever steps throws DriverFailure once an error has been logged.
class Driver : public engine::Object {
 public:
  static constexpr float kAwaitSeconds = 60;
  // How long a tap waits for its target to appear and come free.
  static constexpr float kPatienceSeconds = 5;

  explicit Driver(const DriverOptions& options);

  const DriverOptions& Options() const { return options_; }

  void Step();
  void Wait(float seconds);
  // Steps until the condition holds; false when that much game time has passed first.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds);

  // Taps an active node whose path ends in `path`, and fails if nothing of the kind can take the tap.
  void Tap(std::string_view path);
  // Taps the node if it can take a tap right now.
  bool TryTap(engine::Node& node);
  void Click(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);

  // As the window does when it is minimised and restored.
  void Pause();
  static void Resume();

  // Writes one line to standard output.
  static void Answer(std::string_view line);
  void ThrowIfErrorLogged();

 private:
  DriverOptions options_;
  engine::FramePacer pacer_;
  int stepsDue_ = 0;
  std::mutex mutex_;
  std::optional<std::string> firstError_;
  engine::LogListener listener_;
};

}  // namespace tests
