#pragma once

#include "engine/backend/letterbox.h"
#include "engine/backend/texture_cache.h"
#include "engine/draw/draw_list.h"

namespace engine {

// Draws the world into a window, one call a batch.
class Renderer {
 public:
  Renderer(SDL_Window* window, bool waitForDisplay);

  // Draws the current picture without showing it yet.
  void Draw();
  void Present() { SDL_RenderPresent(renderer_.get()); }
  // What `Draw` made.
  Bitmap ReadPixels() const;
  Vec2 PixelSize() const;

 private:
  void BuildList();
  void Submit(const Batch& batch, const Letterbox& box);

  SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureCache textures_;
  DrawList list_;
};

}  // namespace engine
