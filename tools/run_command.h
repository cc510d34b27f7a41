#pragma once

#include <fmt/format.h>

#include <exception>

namespace ZtGame {

// Runs a command-line tool and answers its exit status. A failure becomes one line on standard error.
inline int RunCommand(int (*run)(int, char**), int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace ZtGame
