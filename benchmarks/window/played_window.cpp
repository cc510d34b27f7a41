// The driver in a real window with sound. It answers each command with a line of JSON: what the frames cost meanwhile.

#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "engine/backend/renderer.h"
#include "engine/backend/sdl_subsystem.h"
#include "engine/backend/speakers.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/app/game_start.h"
#include "game/app/program.h"
#include "tests/driver/commands.h"
#include "tools/module.h"

namespace {

using namespace engine;

// The defaults hold unless the command line overrides them in main.
struct Settings {
  int width = kDesignSize.x;
  int height = kDesignSize.y;
  int drawEvery = 1;
};

// Counts only the time this thread spends on the processor, so sleeping, waiting and other threads
// stay out. For example, 2 s and 500000 ns give 2000.5.
double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Steps and draws the world, and keeps the CPU time of each frame up to where the graphics driver takes over.
class FrameMeter {
 public:
  explicit FrameMeter(const Settings& settings)
      : drawEvery_(settings.drawEvery),
        window_(OrThrow(SDL_CreateWindow("Tovanji", 0, 0, settings.width, settings.height, SDL_WINDOW_OPENGL),
                        "cannot open a window")) {}

  void Frame() {
    const double start = ThreadMilliseconds();
    World& world = World::Instance();
    world.Step();
    // A frame that is skipped by count does not touch the stored revision, so its change stays
    // pending until a frame that may draw. With a drawEvery of 3, those are frames 0, 3, 6 and so
    // on.
    const bool draws =
        Time::Frame() % drawEvery_ == 0 && std::exchange(drawnRevision_, world.Revision()) != world.Revision();
    if (draws) renderer_.Draw();
    // Kept for each step, drawn or not, and taken before Present so that handing over the picture
    // is not counted.
    milliseconds_.push_back(ThreadMilliseconds() - start);
    if (!draws) return;
    renderer_.Present();
    ++drawn_;
  }

  std::string TakeReport() {
    // Both exchanges empty what they read, so a report covers just the frames since the last one.
    // Doubled braces print as single ones: {"drawn": 1, "frames": [1.250,0.300]}.
    return fmt::format(R"({{"drawn": {}, "frames": [{:.3f}]}})", std::exchange(drawn_, 0),
                       fmt::join(std::exchange(milliseconds_, {}), ","));
  }

 private:
  int drawEvery_;
  // Declared before the window, and the window before the renderer, because each needs the one
  // above it. They are destroyed in the opposite order.
  SdlSubsystem video_{SDL_INIT_VIDEO, "there is no display"};
  SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_{window_.get(), /*waitForDisplay=*/false};
  std::uint64_t drawnRevision_ = 0;
  int drawn_ = 0;
  std::vector<double> milliseconds_;
};

int Play(ZtGame::ProgramOptions options, const Settings& settings) {
  // The fixed date and the fixed seed below let the same commands lead to the same game in each
  // run.
  options.Platform.SteppedFrom = platform::DateTime::Parse("2027-01-04T09:00");
  options.Platform.OpenLinks = false;
  Random::Seed(1);
  ZtGame::PrepareGame(options);
  FrameMeter meter(settings);
  OpenSpeakers();
  // The driver steps the world through the meter, so its frames are measured. The function holds a
  // reference, so the meter has to be declared first and outlive the driver.
  tests::Driver driver({.stepWorld = [&] { meter.Frame(); }});
  const tests::Commands commands = tests::AllCommands(driver);
  ZtGame::StartGame({.DeveloperTools = options.DeveloperTools, .Screen = options.Screen});
  for (std::string line; std::getline(std::cin, line);) {
    // The report is taken after the command returns, so it holds the frames that the command
    // stepped. The loop ends with the input.
    commands.Run(line);
    tests::Driver::Answer(meter.TakeReport());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ZtGame::RegisterToolsModule();
  Settings settings;
  // Writes into the same settings that Run hands to Play below; both refer to the variable in
  // main, which outlives the call.
  const auto addOptions = [&](CLI::App& app) {
    app.add_option("--width", settings.width, "Width of the window")->check(CLI::PositiveNumber);
    app.add_option("--height", settings.height, "Height of the window")->check(CLI::PositiveNumber);
    // Zero has to be refused here, because the meter divides the frame number by this value.
    app.add_option("--draw-every", settings.drawEvery, "Draw only one frame in so many")->check(CLI::PositiveNumber);
  };
  return ZtGame::RunProgram({.Name = "tovanji-played-window",
                             .Description = "Measures the frames of a driven game; see docs/performance.md.",
                             .AddOptions = addOptions,
                             .Run = [&](const ZtGame::ProgramOptions& options) { return Play(options, settings); }},
                            argc, argv);
}
