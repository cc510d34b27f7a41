#pragma once

#include "engine/backend/quiet_console.h"
#include "engine/backend/sdl_handle.h"

namespace engine {

// Keeps a part of SDL running. Throws `problem` with SDL's reason when it does not start.
class SdlSubsystem {
 public:
  SdlSubsystem(Uint32 flag, const std::string& problem) : flag_(flag) {
    const QuietConsole quiet;
    if (SDL_InitSubSystem(flag) != 0) throw std::runtime_error(problem + ": " + SDL_GetError());
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }

 private:
  Uint32 flag_;
};

}  // namespace engine
