#include "engine/core/random.h"
#include "engine/input/input.h"
#include "tests/driver/commands.h"
#include "tests/driver/targets.h"

namespace tests {
namespace {

using namespace engine;

constexpr double kStuckSeconds = 30;
constexpr float kDragShare = 0.08f;
constexpr float kBlindShare = 0.08f;
constexpr float kLongestPause = 1.5f;

/// Taps and drags at random, mostly on things that take taps. Its draws are apart from the game's.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), random_(~driver.Options().seed) {}

  void Run(int taps) {
    double lastTaken = Time::Now(TimeMode::Real);
    for (int tap = 0; tap < taps; ++tap) {
      const int taken = Input::Instance().ClicksTaken();
      Act();
      if (Input::Instance().ClicksTaken() != taken) lastTaken = Time::Now(TimeMode::Real);
      if (Time::Now(TimeMode::Real) - lastTaken > kStuckSeconds) {
        throw DriverFailure(fmt::format("at tap {}, nothing has taken a tap for {} s", tap + 1, kStuckSeconds));
      }
      // Mostly quick, so that taps fall into animations, and now and then slow enough to let them end.
      driver_.Wait(kLongestPause * std::pow(random_.Value(), 3.0f));
    }
  }

 private:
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
  RandomStream random_;
};

}  // namespace

void AddMonkeyCommand(Commands& commands, Driver& driver) {
  const auto monkey = std::make_shared<Monkey>(driver);
  commands.Add("monkey TAPS", [monkey](const Arguments& words) { monkey->Run(words.Integer(0)); });
}

}  // namespace tests
