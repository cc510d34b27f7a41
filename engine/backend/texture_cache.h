#pragma once

#include <map>
#include <optional>

#include "engine/backend/sdl_handle.h"
#include "engine/draw/texture.h"

namespace engine {

/// The graphics card's copies of the textures that are being drawn.
class TextureCache : public Object {
 public:
  explicit TextureCache(SDL_Renderer* renderer);

  /// Uploads what is new. A file that cannot be read is logged once and gives null.
  SDL_Texture* Get(Texture& texture, bool grey);
  /// Lets go of the textures that have ended, and of those that the last change of scene left unused.
  void Sweep();

 private:
  using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

  struct Entry {
    Ref<Texture> source;
    TextureHandle copy;
    double lastDrawn = 0;
  };

  TextureHandle Upload(Texture& texture, bool grey) const;
  TextureHandle Upload(const Bitmap& bitmap) const;
  void AddMipmaps(SDL_Texture* texture) const;

  SDL_Renderer* renderer_;
  std::map<std::pair<const Texture*, bool>, Entry> entries_;
  std::optional<double> sceneChangedAt_;
};

}  // namespace engine
