/*
 * Runs the game by commands from a file or standard input. `main` passes two callbacks that share
 * one `Settings`: the first binds the options to it, the second hands it to `Drive`. `Drive` sets
 * the clock and the seed, starts the game and lets `RunScript` take one line at a time. Whatever
 * fails on the way is thrown again with the seed and the place, so that the run can be repeated.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>
#include <random>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/app/game_start.h"
#include "game/app/program.h"
#include "platform/files.h"
#include "tests/driver/commands.h"
#include "tools/module.h"

namespace tests {
namespace {

struct Settings {
  // A random seed unless `--seed` replaces it. A failure names it, so that the same draws can be
  // had again.
  DriverOptions driver{.seed = std::random_device()()};
  std::string now;
  std::string script;
  bool bare = false;
  // Steps are counted from 1, so 0 never matches and the process lives.
  int killAtWrite = 0;
};

void AddOptions(CLI::App& app, Settings& settings) {
  const CLI::Range pixels(16, 8192);
  app.add_option("--seed", settings.driver.seed, "Seed of all unseeded draws");
  app.add_option("--now", settings.now, "Local time at the start, such as 2027-01-04T09:00");
  app.add_flag("--real-time", settings.driver.realTime, "Step in time with the real clock");
  app.add_option("--script", settings.script, "Read the commands from a file")->check(CLI::ExistingFile);
  app.add_option("--width", settings.driver.width, "Width of a shot in pixels")->check(pixels);
  app.add_option("--height", settings.driver.height, "Height of a shot in pixels")->check(pixels);
  app.add_flag("--allow-errors", settings.driver.allowErrors, "Go on when an error is logged");
  app.add_option("--kill-at-write", settings.killAtWrite, "Die by SIGKILL at this step of the run's file writes");
  app.add_flag("--bare", settings.bare, "Leave the screen empty, for \"show\"");
}

// An empty result leaves the game without a stepped clock, which happens only with `--real-time`
// and no `--now`. A stepped run without `--now` starts at the present second, so a script that
// depends on the date has to pass one.
std::optional<platform::DateTime> StartTime(const Settings& settings) {
  if (settings.now.empty()) {
    if (settings.driver.realTime) return std::nullopt;
    return platform::DateTime::FromUnixSeconds(std::time(nullptr));
  }
  if (const auto time = platform::DateTime::Parse(settings.now)) return time;
  throw platform::SetupError(fmt::format("--now: \"{}\" is not a time like 2027-01-04T09:00", settings.now));
}

// Runs the commands until they or the game end. `place` always names what is being run.
void RunScript(Driver& driver, const Commands& commands, std::istream& script, std::string& place) {
  try {
    // A first frame before any command. Should it fail, `place` still says "start-up".
    driver.Step();
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
      place = fmt::format("line {} \"{}\"", number, line);
      commands.Run(line);
      // A command that takes no step may log an error too. Without this check it would be blamed
      // on a later line.
      driver.ThrowIfErrorLogged();
    }
  } catch (const GameEnded&) {
    // A game that quits with code 0 ends the script as a success, and the lines left are not run.
    const int exitCode = engine::World::Instance().RequestedExitCode().value_or(0);
    if (exitCode != 0) throw DriverFailure(fmt::format("the game gave up with exit code {}", exitCode));
  }
}

// While the result lives, the process dies just before the step of a write that has this number, counted from 1.
platform::WriteFault KillAtWriteStep(int fatalStep) {
  return platform::WriteFault([fatalStep, step = 0](platform::WriteStep, const std::filesystem::path&) mutable {
    // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed, as when the system
    // kills the game.
    if (++step == fatalStep) std::raise(SIGKILL);
    return false;
  });
}

int Drive(ZtGame::ProgramOptions options, const Settings& settings) {
  options.Platform.SteppedFrom = StartTime(settings);
  options.Platform.OpenLinks = false;
  engine::Random::Seed(settings.driver.seed);
  // Declared before the driver and the game's start, so it also counts the writes of start-up and
  // of quitting.
  const platform::WriteFault killer = KillAtWriteStep(settings.killAtWrite);
  // Built before the game is prepared, so that its log listener also hears the errors of start-up.
  Driver driver(settings.driver);
  ZtGame::PrepareGame(options);
  const Commands commands = AllCommands(driver);
  // The bare run registers the game but does not start it, so "show" puts its template on an empty
  // screen.
  settings.bare ? ZtGame::RegisterGame()
                : ZtGame::StartGame({.DeveloperTools = options.DeveloperTools, .Screen = options.Screen});

  std::ifstream file(settings.script);
  std::string place = "start-up";
  try {
    RunScript(driver, commands, settings.script.empty() ? std::cin : file, place);
    place = "quitting";
    // Shut down inside the `try`, so that an error logged while quitting fails the run as well.
    engine::ShutDownEngine();
    driver.ThrowIfErrorLogged();
  } catch (const std::exception& error) {
    throw DriverFailure(fmt::format("seed {}, {}: {}", settings.driver.seed, place, error.what()));
  }
  return 0;
}

}  // namespace
}  // namespace tests

int main(int argc, char** argv) {
  ZtGame::RegisterToolsModule();
  // Both callbacks hold it by reference, so it has to outlive `RunProgram`.
  tests::Settings settings;
  return ZtGame::RunProgram(
      {.Name = "tovanji-drive",
       .Description = "Plays Tovanji by commands, without a display; see docs/testing.md.",
       .AddOptions = [&](CLI::App& app) { tests::AddOptions(app, settings); },
       .Run = [&](const ZtGame::ProgramOptions& options) { return tests::Drive(options, settings); }},
      argc, argv);
}
