// Commands that let time pass and that play the application's hooks.

#include "engine/scene/world.h"
#include "platform/stepped_clock.h"
#include "tests/driver/commands.h"

namespace tests {
namespace {

using namespace engine;

// Succeeds once the path's presence in the active tree equals present, so one loop serves both
// await and await-gone. Running out of time ends in a DriverFailure.
void Await(Driver& driver, const std::string& path, bool present) {
  const auto reached = [&] { return (World::Instance().FindActive(path) != nullptr) == present; };
  if (driver.StepUntil(reached, Driver::kAwaitSeconds)) return;
  throw DriverFailure(
      fmt::format("\"{}\" is still {} after {} s", path, present ? "missing" : "there", Driver::kAwaitSeconds));
}

void Skip(Driver& driver, int minutes) {
  // The cast gives null for a clock of another type, and the command then fails before any time
  // has moved.
  auto* clock = dynamic_cast<platform::SteppedClock*>(&platform::TheClock());
  if (!clock) throw DriverFailure("the real clock cannot be moved; give --now");
  clock->Advance(platform::TimeSpan::FromMinutes(minutes));
  // The clock has jumped, and this step lets the game run with the new time before the next
  // command.
  driver.Step();
}

}  // namespace

void AddTimeCommands(Commands& commands, Driver& driver) {
  commands.Add("wait SECONDS", [&](const Arguments& words) { driver.Wait(words.Number(0)); });
  commands.Add("await PATH...", [&](const Arguments& words) { Await(driver, words.Word(0), true); });
  commands.Add("await-gone PATH...", [&](const Arguments& words) { Await(driver, words.Word(0), false); });
  // Looks once and fails at once, whereas await-gone gives the node time to go.
  commands.Add("expect-absent PATH...", [](const Arguments& words) {
    if (World::Instance().FindActive(words.Word(0))) throw DriverFailure("it is there");
  });
  commands.Add("skip MINUTES", [&](const Arguments& words) { Skip(driver, words.Integer(0)); });

  commands.Add("pause", [&](const Arguments&) { driver.Pause(); });
  commands.Add("resume", [](const Arguments&) { Driver::Resume(); });
  commands.Add("quit", [](const Arguments&) { throw GameEnded{}; });
  // Ends the process on the spot: no destructors or exit handlers run, unlike quit, which unwinds
  // through an exception.
  commands.Add("crash", [](const Arguments&) { std::_Exit(EXIT_SUCCESS); });
}

}  // namespace tests
