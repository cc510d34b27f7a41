#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>

#include "engine/backend/sdl_handle.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/texture.h"

namespace engine {

// The graphics card's copies of the textures that are being drawn, and of the last drawn as far as a budget allows.
class TextureCache : public Object {
 public:
  explicit TextureCache(SDL_Renderer* renderer);

  // Keeps what `list` needs. Lets go of the textures that have ended, and of those that the last change of scene left
  // unused.
  void BeginFrame(const DrawList& list, float pixelsPerUnit);
  // Uploads what is new. A file that cannot be read is logged once and gives null.
  SDL_Texture* Get(Texture& texture, bool grey);

 private:
  using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

  struct Entry {
    Ref<Texture> source;
    TextureHandle copy;
    std::size_t bytes = 0;
    bool isFromFile = false;
    std::uint64_t lastFrame = 0;
    double lastDrawn = 0;
  };
  struct SceneChange {
    double time = 0;
    std::uint64_t lastFrameBefore = 0;
  };

  void Preload(Texture& texture);
  void Release(Texture& texture);
  // Takes what a preload has read, or else reads the file now.
  SurfaceHandle Read(const std::filesystem::path& file);
  void Load(Entry& entry, bool grey);
  void Upload(Entry& entry, SurfaceHandle surface, bool mipmaps);
  void UploadEdits(Entry& entry);
  void MakeRoom(std::size_t scratchBytes);
  bool IsFromEarlierScene(const Entry& entry) const;

  SDL_Renderer* renderer_;
  std::map<std::pair<const Texture*, bool>, Entry> entries_;
  std::map<std::filesystem::path, std::future<SurfaceHandle>> preloads_;
  std::uint64_t frame_ = 0;
  std::optional<SceneChange> sceneChange_;
  // Whether the window is small enough to hold baked art at half its size.
  bool halvesArt_ = false;
};

}  // namespace engine
