#pragma once

#include <future>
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

  void Preload(Texture& texture);
  void Release(Texture& texture);
  /// Takes what a preload has read, or else reads the file now.
  Bitmap Read(const std::filesystem::path& file);
  TextureHandle Upload(Texture& texture, bool grey);
  TextureHandle Upload(const Bitmap& bitmap) const;
  void AddMipmaps(SDL_Texture* texture) const;

  SDL_Renderer* renderer_;
  std::map<std::pair<const Texture*, bool>, Entry> entries_;
  std::map<std::filesystem::path, std::future<Bitmap>> preloads_;
  std::optional<double> sceneChangedAt_;
};

}  // namespace engine
