#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

// Drops what is written to standard error while it exists. When SDL tries the drivers of a machine that lacks sound or
// a display, their libraries complain at length, and the reason that matters comes back from SDL anyway.
class QuietConsole {
 public:
  QuietConsole() {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (console_ >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
  }
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;
  ~QuietConsole() {
    ::dup2(console_, STDERR_FILENO);
    ::close(console_);
  }

 private:
  int console_ = ::dup(STDERR_FILENO);
};

}  // namespace engine
