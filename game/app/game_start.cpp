/*
 * Registers the parts of the game and starts the first scene. StartGame registers first, then
 * checks the requested developer screen, and only then loads the scene, so an unknown screen
 * throws before loading begins.
 */
#include "game/app/game_start.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "framework/module.h"
#include "framework/startup/global_info.h"
#include "game/app/dev_screens.h"
#include "game/app/module.h"
#include "game/dialogs/module.h"
#include "game/lobby/module.h"
#include "game/online/module.h"
#include "game/play/module.h"

namespace ZtGame {
namespace {

// StartGame does not wait for this task, so a failure could not reach its caller; it is logged and
// turned into a failing exit code here.
Task<> LoadFirstScene() {
  try {
    co_await LoadScene("Splash");
  } catch (const Cancelled&) {
    // A cancelled load is no start-up failure and must not set the exit code.
    throw;
  } catch (...) {
    Log::Exception("start-up", std::current_exception());
    World::Instance().RequestQuit(EXIT_FAILURE);
  }
}

}  // namespace

void RegisterGame() {
  RegisterFrameworkModule();
  RegisterOnlineModule();
  RegisterPlayModule();
  RegisterDialogsModule();
  RegisterLobbyModule();
  RegisterAppModule();
}

std::vector<std::string> DevScreenNames() {
  RegisterGame();
  return DevScreens::Instance().Names();
}

void StartGame(const GameOptions& options) {
  RegisterGame();
  DeployOption::Instance().developerTools = options.DeveloperTools;
  if (!options.Screen.empty()) DevScreens::Instance().Request(options.Screen);
  LoadFirstScene().Forget();
}

}  // namespace ZtGame
