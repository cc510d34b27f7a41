#pragma once

#include <string>
#include <vector>

namespace ZtGame {

struct GameOptions {
  bool DeveloperTools = false;
  // A name among DevScreenNames to open after start-up, or empty for normal play.
  std::string Screen;
};

// Makes every component and developer screen of the game known. Needs no platform, and may be called twice.
void RegisterGame();

std::vector<std::string> DevScreenNames();

// Loads the first scene, which takes start-up from there as frames are run. The platform must be installed.
// Throws platform::SetupError for an unknown screen. A start-up that fails asks the world to quit with a code of 1.
void StartGame(const GameOptions& options = {});

}  // namespace ZtGame
