#pragma once

#include <memory>
#include <string>

namespace engine {

// The game's window and its real-time loop.
class Window {
 public:
  // Throws when there is no display.
  explicit Window(const std::string& title);
  ~Window();

  // Runs the world until it asks to quit, the window is closed or the process is told to end; answers the exit code.
  int Run();

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace engine
