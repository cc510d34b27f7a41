/*
 * Plays the game from start to exit. Play prepares the platform, opens the window and the
 * speakers, starts the game and runs the window's loop, then quits the world while the window
 * still exists. main registers the tools module first and leaves the command line and the engine's
 * shut-down to RunProgram.
 */
#include "engine/backend/speakers.h"
#include "engine/backend/window.h"
#include "engine/scene/world.h"
#include "game/app/game_start.h"
#include "game/app/program.h"
#include "game/app/splash_behaviour.h"
#include "tools/module.h"

namespace {

int Play(const ZtGame::ProgramOptions& options) {
  ZtGame::PrepareGame(options);
  engine::Window window("Tovanji");
  engine::OpenSpeakers();
  ZtGame::StartGame({.DeveloperTools = options.DeveloperTools, .Screen = options.Screen});
  const int exitCode = window.Run();
  engine::World::Instance().Quit();  // While the window lives, a second signal cannot cut the last save short.
  // A failed start-up is reported as a failure even when the window itself closed normally.
  return ZtGame::HasStartUpFailed() ? EXIT_FAILURE : exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  ZtGame::RegisterToolsModule();
  return ZtGame::RunProgram({.Name = "tovanji", .Description = "A triple-tile puzzle under the sea.", .Run = Play},
                            argc, argv);
}
