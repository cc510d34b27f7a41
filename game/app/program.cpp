/*
 * Takes a program from its command line to its exit code. RunProgram adds the shared options, then
 * the program's own, parses them all, and either lists the screens or calls Run; exceptions become
 * exit codes. PrepareGame, which the game calls from its Run, sets up signals and the platform.
 */
#include "game/app/program.h"

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/scope_exit.h"
#include "engine/scene/world.h"
#include "game/app/game_start.h"

namespace ZtGame {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

void AddSharedOptions(CLI::App& app, ProgramOptions& options) {
  // These defaults reach only options added later, so this comes first. A repeated option then
  // takes its last value instead of being an error.
  app.option_defaults()->take_last();
  app.add_option("--data-dir", options.Platform.DataDir, "Folder for saves, settings and the log")->type_name("DIR");
  app.add_option("--settings", options.Platform.SettingsFile, "JSON file of deploy settings")->type_name("FILE");
  // Each --set takes a single value, so it does not swallow the words after it, and repeated ones
  // are all kept.
  app.add_option("--set", options.Platform.Assignments, "Override one deploy setting")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false)
      ->take_all();
  CLI::Option* dev = app.add_flag("--dev", options.DeveloperTools, "Show the developer buttons and panels");
  // Without --dev this option is a parse error, which ends with exit code 2.
  app.add_option("--screen", options.Screen, "Open this screen after start-up; \"list\" prints the names")
      ->type_name("NAME")
      ->needs(dev);
}

int ListScreens() {
  for (const auto& name : DevScreenNames()) fmt::print("{}\n", name);
  return 0;
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv) {
  CLI::App app(program.Description, program.Name);
  const auto fail = [&](const std::exception& error, int exitCode) {
    fmt::print(stderr, "{}: {}\n", program.Name, error.what());
    return exitCode;
  };
  ProgramOptions options;
  try {
    // Declared inside the try block, so that the engine is shut down before a handler prints, and
    // also after a listing or a failed parse.
    const engine::ScopeExit shutDown(engine::ShutDownEngine);
    AddSharedOptions(app, options);
    if (program.AddOptions) program.AddOptions(app);
    app.parse(argc, argv);
    return options.Screen == "list" ? ListScreens() : program.Run(options);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too. This handler must stand before the one for
    // ParseError, its base class, or help would end as bad usage.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    return fail(error, kBadUsage);
  } catch (const std::exception& error) {
    return fail(error, kFailure);
  }
}

void PrepareGame(const ProgramOptions& options) {
  std::signal(SIGPIPE, SIG_IGN);  // A closed pipe or socket is an error to handle, not the end of the game.
  // The options are const, so a copy is changed: the log file is written whatever the command line
  // says.
  platform::PlatformOptions platformOptions = options.Platform;
  platformOptions.WriteLogFile = true;
  platform::InstallPlatform(platformOptions);
}

}  // namespace ZtGame
