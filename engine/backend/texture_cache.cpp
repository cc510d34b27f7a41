#include "engine/backend/texture_cache.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_opengl.h>

#include "engine/backend/image_file.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/draw/texture_hints.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// How long a new scene has to show what it needs.
constexpr double kSceneSettlingSeconds = 3;
/// Smaller levels would mix neighbours on an atlas page.
constexpr int kLastMipmapLevel = 2;
/// Leans towards the larger level, which is sharper.
constexpr float kMipmapBias = -0.6f;

double Now() { return Time::Now(TimeMode::Real); }

void DrainColor(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    auto& [red, green, blue, alpha] = pixel;
    red = green = blue = (77 * red + 150 * green + 29 * blue) / 256;
  }
}

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  World::Instance().onSceneReplaced.Connect(this, [this] { sceneChangedAt_ = Now(); });
  TextureHints::Instance().onPreload.Connect(this, &TextureCache::Preload);
  TextureHints::Instance().onRelease.Connect(this, &TextureCache::Release);
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Otherwise the first loads would race to do it.
}

void TextureCache::Preload(Texture& texture) {
  const std::filesystem::path& file = texture.File();
  if (file.empty() || entries_.contains({&texture, false}) || preloads_.contains(file)) return;
  preloads_[file] = std::async(std::launch::async, LoadImage, file);
}

void TextureCache::Release(Texture& texture) {
  preloads_.erase(texture.File());
  for (const bool grey : {false, true}) entries_.erase({&texture, grey});
}

Bitmap TextureCache::Read(const std::filesystem::path& file) {
  const auto preload = preloads_.extract(file);
  return preload ? preload.mapped().get() : LoadImage(file);
}

SDL_Texture* TextureCache::Get(Texture& texture, bool grey) {
  Entry& entry = entries_[{&texture, grey}];
  const Texture::Rows edited = grey ? Texture::Rows{} : texture.TakeEditedRows();
  if (!entry.source) {
    entry = {&texture};
    Guarded("texture", [&] { entry.copy = Upload(texture, grey); });
  } else if (entry.copy && edited.end > edited.first) {
    const Bitmap& bitmap = texture.Pixels();
    const SDL_Rect rows{0, edited.first, bitmap.width, edited.end - edited.first};
    SDL_UpdateTexture(entry.copy.get(), &rows, &bitmap.At(0, edited.first), bitmap.Pitch());
  }
  entry.lastDrawn = Now();
  return entry.copy.get();
}

void TextureCache::Sweep() {
  const bool settled = sceneChangedAt_ && Now() >= *sceneChangedAt_ + kSceneSettlingSeconds;
  std::erase_if(entries_, [&](const auto& pair) {
    return !pair.second.source || (settled && pair.second.lastDrawn < *sceneChangedAt_);
  });
  if (settled) sceneChangedAt_.reset();
}

TextureCache::TextureHandle TextureCache::Upload(Texture& texture, bool grey) {
  const bool inMemory = texture.File().empty();
  if (inMemory && !grey) return Upload(texture.Pixels());
  Bitmap bitmap = inMemory ? texture.Pixels() : Read(texture.File());
  if (grey) DrainColor(bitmap);
  TextureHandle copy = Upload(bitmap);
  AddMipmaps(copy.get());
  return copy;
}

TextureCache::TextureHandle TextureCache::Upload(const Bitmap& bitmap) const {
  TextureHandle copy(OrThrow(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
      "cannot make a texture"));
  SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(copy.get(), nullptr, bitmap.pixels.data(), bitmap.Pitch());
  return copy;
}

// The art is baked large, and a small window would skip texels and shimmer. SDL has no mipmaps of its own, so this
// asks OpenGL where that is what draws.
void TextureCache::AddMipmaps(SDL_Texture* texture) const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || std::string_view(info.name) != "opengl") return;
  if (!SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return;
  auto* generate = GlFunction<void(GLenum)>("glGenerateMipmap");
  auto* set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmapLevel);
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  generate(GL_TEXTURE_2D);
  SDL_GL_UnbindTexture(texture);
}

}  // namespace engine
