#include "engine/core/random.h"
#include "engine/input/input.h"
#include "platform/stepped_clock.h"
#include "tests/driver/board_player.h"
#include "tests/driver/brain_solver.h"
#include "tests/driver/commands.h"
#include "tests/driver/play_command.h"
#include "tests/driver/targets.h"

namespace tests {
namespace {

using namespace engine;

constexpr double kStuckSeconds = 30;
constexpr float kDragShare = 0.08f;
constexpr float kBlindShare = 0.08f;
constexpr float kLongestPause = 1.5f;
constexpr float kLongestSkilledPause = 0.3f;
constexpr int kMostTapsToBoard = 1000;
// Chances at each tap.
constexpr float kMoodChange = 0.02f;
constexpr float kLeaving = 0.004f;
constexpr double kLongestAbsenceMinutes = 8 * 24 * 60;

// Taps and drags at random, mostly on things that take taps, and now and then leaves the game for a while. For
// stretches it plays well, so that it also gets to what follows a win. Its draws are apart from the game's.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), player_(driver), random_(~driver.Options().seed) {}

  void Run(int taps) {
    double lastTaken = Time::Now(TimeMode::Real);
    for (int tap = 0; tap < taps; ++tap) {
      const int taken = Input::Instance().ClicksTaken();
      if (Chance(kMoodChange)) skilled_ = !skilled_;
      if (Chance(kLeaving)) LeaveAndReturn();
      if (!skilled_ || !(player_.TapNext() || PressOn(driver_))) Act();
      if (Input::Instance().ClicksTaken() != taken) lastTaken = Time::Now(TimeMode::Real);
      if (Time::Now(TimeMode::Real) - lastTaken > kStuckSeconds) {
        throw DriverFailure(fmt::format("at tap {}, nothing has taken a tap for {} s", tap + 1, kStuckSeconds));
      }
      // Mostly quick, so that taps fall into animations, and now and then slow enough to let them end.
      driver_.Wait((skilled_ ? kLongestSkilledPause : kLongestPause) * std::pow(random_.Value(), 3.0f));
    }
  }

  // Shows that the screen is no dead end.
  void RunToBoard() {
    for (int tap = 0; !player_.TapNext() && !IsBrainBoardRising(); ++tap) {
      if (tap == kMostTapsToBoard) {
        const Node* top = TopmostAt(kDesignSize / 2.0f);
        throw DriverFailure(fmt::format("no board is reached; on top is {}", top ? top->Path() : "nothing"));
      }
      if (Chance(kBlindShare) || !PressOn(driver_)) Act();
      driver_.Wait(kLongestSkilledPause);
    }
  }

 private:
  bool Chance(float share) { return random_.Value() < share; }

  // Minimises the window for anything from a minute to over a week.
  void LeaveAndReturn() {
    driver_.Pause();
    if (auto* clock = dynamic_cast<platform::SteppedClock*>(&platform::TheClock())) {
      clock->Advance(platform::TimeSpan::FromMinutes(std::pow(kLongestAbsenceMinutes, random_.Value())));
    }
    Driver::Resume();
  }

  void Act() {
    const float choice = random_.Value();
    const Vec2 point = AnyPoint();
    if (choice < kDragShare) return driver_.Drag(point, AnyPoint());
    if (choice < kDragShare + kBlindShare || !TapAnyTarget()) driver_.Click(point);
  }

  bool TapAnyTarget() {
    std::vector<Node*> nodes = ActiveNodes();
    while (!nodes.empty()) {
      std::swap(nodes[random_.Range(0, static_cast<int>(nodes.size()))], nodes.back());
      if (IsTappable(*nodes.back())) return driver_.TryTap(*nodes.back());
      nodes.pop_back();
    }
    return false;
  }

  Vec2 AnyPoint() { return kDesignSize * Vec2{random_.Value(), random_.Value()}; }

  Driver& driver_;
  BoardPlayer player_;
  RandomStream random_;
  bool skilled_ = false;
};

}  // namespace

void AddMonkeyCommand(Commands& commands, Driver& driver) {
  const auto monkey = std::make_shared<Monkey>(driver);
  commands.Add("monkey TAPS", [monkey](const Arguments& words) { monkey->Run(words.Integer(0)); });
  commands.Add("monkey-to-board", [monkey](const Arguments&) { monkey->RunToBoard(); });
}

}  // namespace tests
