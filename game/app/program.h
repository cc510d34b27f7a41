#pragma once

#include <functional>
#include <string>

#include "platform/install.h"

namespace CLI {
class App;
}

namespace ZtGame {

// What the game and the driver both take on their command lines.
struct ProgramOptions {
  platform::PlatformOptions Platform;
  bool DeveloperTools = false;
  std::string Screen;
};

// The parts in which the two programs differ.
struct Program {
  std::string Name;
  std::string Description;
  // Adds the program's own options; may be empty.
  std::function<void(CLI::App&)> AddOptions;
  // Runs a whole game and answers the exit code.
  std::function<int(ProgramOptions)> Run;
};

// Reads the command line, runs the program and shuts the engine down. Whatever keeps it from starting becomes one
// line on standard error and a non-zero exit code.
int RunProgram(const Program& program, int argc, char** argv);

// Installs the platform and opens the log in its data folder.
void PrepareGame(const ProgramOptions& options);

}  // namespace ZtGame
