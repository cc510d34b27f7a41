/*
 * Renders the world into a hidden window of SDL's offscreen driver and reads the pixels back.
 */
#include "engine/backend/offscreen.h"

#include "engine/backend/renderer.h"
#include "engine/backend/sdl_subsystem.h"
#include "engine/scene/world.h"

namespace engine {

struct Offscreen::Parts {
  Parts(int width, int height)
      : window(OrThrow(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN), "cannot draw off screen")) {}

  // Built before the window although the constructor lists only the window: members follow the
  // order of declaration.
  SdlSubsystem video{SDL_INIT_VIDEO, "cannot draw off screen"};
  SdlHandle<SDL_Window, SDL_DestroyWindow> window;
  Renderer renderer{window.get(), /*waitForDisplay=*/false};
};

Offscreen::Offscreen(int width, int height) {
  // The driver is chosen when video starts, so the hints have to come before Parts is made. The
  // override wins over the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  parts_ = std::make_unique<Parts>(width, height);
}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::Capture() {
  // Remembered so that a change made by the drawing itself can be noticed afterwards.
  const std::uint64_t revision = World::Instance().Revision();
  parts_->renderer.Draw();
  // Scaled text asks for a second frame, in which it is sharp.
  if (World::Instance().Revision() != revision) parts_->renderer.Draw();
  return parts_->renderer.ReadPixels();
}

}  // namespace engine
