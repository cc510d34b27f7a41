#pragma once

#include <stdexcept>

namespace platform {

// Something that keeps the game from starting. The message is one line, meant for the person who started it.
struct SetupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace platform
