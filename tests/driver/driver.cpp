/*
 * Turns commands into pointer events and frames. A gesture pushes an event and then steps the
 * world, so that press, moves and release fall into separate frames. Waiting and gestures all go
 * through `Step`, which makes it the one place where a logged error or a request to quit becomes
 * an exception. The log listener and `ThrowIfErrorLogged` share the first error under a mutex.
 */
#include "tests/driver/driver.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "tests/driver/targets.h"

namespace tests {
namespace {

using namespace engine;

constexpr int kDragFrames = 15;

// Rounds a part of a frame up to a whole one. The small deduction absorbs float noise: a product
// of 15.000001 gives 15 frames, not 16.
int FramesIn(float seconds) { return static_cast<int>(std::ceil(seconds * Time::kFramesPerSecond - 0.01f)); }

std::string WhyNotTappable(std::string_view path) {
  const Node* node = World::Instance().FindActive(path);
  if (!node) return fmt::format("there is no active node \"{}\"", path);
  const Node* taker = TopmostAt(node->ScreenRect().Center());
  if (!taker || taker->IsInside(*node)) return fmt::format("{} takes no taps", node->Path());
  return fmt::format("{} would take the tap on {}", taker->Path(), node->Path());
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : options_(options), listener_([this](LogLevel level, std::string_view message) {
        const std::lock_guard lock(mutex_);
        // Only the first error is kept and nothing clears it, so a later check throws the same one
        // again.
        if (level >= LogLevel::Error && !firstError_) firstError_ = message;
      }) {}

void Driver::ThrowIfErrorLogged() {
  const std::lock_guard lock(mutex_);
  if (firstError_ && !options_.allowErrors) throw DriverFailure("an error was logged: " + *firstError_);
}

void Driver::Step() {
  // If the pacer returns 3, this step and the next two run without waiting, and the fourth asks it
  // again.
  if (options_.realTime && --stepsDue_ <= 0) stepsDue_ = pacer_.AwaitSteps();
  options_.stepWorld ? options_.stepWorld() : World::Instance().Step();
  ThrowIfErrorLogged();
  // Comes after the error check, so an error logged in the game's last frame still fails the run.
  if (World::Instance().RequestedExitCode()) throw GameEnded{};
}

void Driver::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is asked before the first step and once more after the last, so zero seconds
  // still asks it once. Frames that the condition steps by itself, as in `Tap`, are not counted.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Tap(std::string_view path) {
  // `TryTap` steps only when it returns true, and there the search stops, so no pointer in the
  // list is used after a frame that may have destroyed its node.
  const auto tapOne = [&](bool disabledToo) {
    return std::ranges::any_of(FindAllActive(path),
                               [&](Node* node) { return (disabledToo || !IsDisabledButton(*node)) && TryTap(*node); });
  };
  // A button that stays disabled is tapped all the same: a script may want to see that nothing happens.
  if (!StepUntil([&] { return tapOne(false); }, kPatienceSeconds) && !tapOne(true)) {
    throw DriverFailure(WhyNotTappable(path));
  }
}

bool Driver::TryTap(Node& node) {
  const std::optional<Vec2> point = TapPoint(node);
  if (!point) return false;
  const Ref<Node> target = node;
  Input::Instance().PushDown(*point);
  Step();
  // A finger follows a target that slides away under it.
  const bool escaped = target && !Reaches(*point, *target);
  // If the target has no free point left, the release goes to the old one, so that a press never
  // stays open.
  Input::Instance().PushUp(escaped ? TapPoint(*target).value_or(*point) : *point);
  Step();
  return true;
}

void Driver::Click(Vec2 point) {
  Input::Instance().PushDown(point);
  Step();
  Input::Instance().PushUp(point);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Input::Instance().PushDown(from);
  Step();
  // The last move has the fraction 15 / 15 and so lands exactly on `to` before the release.
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Input::Instance().PushMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Step();
  }
  Input::Instance().PushUp(to);
  Step();
}

void Driver::Pause() {
  World::Instance().SetFocused(false);
  World::Instance().SetPaused(true);
  Step();  // The window, too, ends the frame in which it was minimised.
}

void Driver::Resume() {
  World::Instance().SetPaused(false);
  World::Instance().SetFocused(true);
}

void Driver::Answer(std::string_view line) {
  fmt::print("{}\n", line);
  // Output to a pipe is buffered in blocks, so without the flush a program that reads the answers
  // could wait for one forever.
  std::fflush(stdout);
}

}  // namespace tests
