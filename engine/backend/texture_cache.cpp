#include "engine/backend/texture_cache.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_opengl.h>
#include <malloc.h>

#include "engine/backend/surfaces.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/draw/texture_hints.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// How long a new scene has to show what it needs.
constexpr double kSceneSettlingSeconds = 3;
// Smaller levels would mix neighbours on an atlas page.
constexpr int kLastMipmapLevel = 2;
// Leans towards the larger level, which is sharper.
constexpr float kMipmapBias = -0.6f;
// Beyond this, not counting mipmaps, the textures that have been out of sight longest make way for new ones.
constexpr std::size_t kBudgetBytes = 22 << 20;
// Whatever the budget says, a picture that blinks or alternates with another is not read again each time.
constexpr double kGraceSeconds = 2;
// Blocks from this size on go back to the system when they are freed.
constexpr int kOwnMappingBytes = 128 << 10;
// The pixels to a design unit of baked art.
constexpr float kArtDensity = 1.5f;

double Now() { return Time::Now(TimeMode::Real); }

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(OrThrow(SDL_GL_GetProcAddress(name), name));
}

bool DrawsWithOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl" &&
         SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two");
}

// The art is baked large, and a small window would skip texels and shimmer. SDL has no mipmaps of its own, so this
// asks OpenGL to replace what the texture holds.
void FillWithMipmaps(SDL_Texture* texture, SurfaceHandle surface) {
  auto* set = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
  auto* setLayout = GlFunction<decltype(glPixelStorei)>("glPixelStorei");
  auto* upload = GlFunction<decltype(glTexImage2D)>("glTexImage2D");
  SDL_GL_BindTexture(texture, nullptr, nullptr);
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmapLevel);
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  for (int level = 0; level <= kLastMipmapLevel; ++level) {
    if (level > 0) surface = Halved(*surface);
    setLayout(GL_UNPACK_ROW_LENGTH, surface->pitch / static_cast<int>(sizeof(Pixel)));
    upload(GL_TEXTURE_2D, level, GL_RGBA8, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
  }
  SDL_GL_UnbindTexture(texture);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  // Left to itself the allocator soon takes even whole pictures from the heap, which then never shrinks again.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  World::Instance().onSceneReplaced.Connect(this, [this] { sceneChange_ = {Now(), frame_}; });
  TextureHints::Instance().onPreload.Connect(this, &TextureCache::Preload);
  TextureHints::Instance().onRelease.Connect(this, &TextureCache::Release);
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Otherwise the first loads would race to do it.
}

void TextureCache::Preload(Texture& texture) {
  const std::filesystem::path& file = texture.File();
  if (file.empty() || entries_.contains({&texture, false}) || preloads_.contains(file)) return;
  preloads_[file] = std::async(std::launch::async, LoadSurface, file);
}

void TextureCache::Release(Texture& texture) {
  preloads_.erase(texture.File());
  for (const bool grey : {false, true}) entries_.erase({&texture, grey});
}

SurfaceHandle TextureCache::Read(const std::filesystem::path& file) {
  const auto preload = preloads_.extract(file);
  return preload ? preload.mapped().get() : LoadSurface(file);
}

void TextureCache::BeginFrame(const DrawList& list, float pixelsPerUnit) {
  ++frame_;
  for (const Batch& batch : list.batches) {
    const auto entry = entries_.find({batch.material.texture, batch.material.grey});
    if (entry == entries_.end()) continue;
    entry->second.lastFrame = frame_;
    entry->second.lastDrawn = Now();
  }
  const bool halves = pixelsPerUnit <= kArtDensity / 2;
  const bool resized = std::exchange(halvesArt_, halves) != halves;
  const bool settled = sceneChange_ && Now() >= sceneChange_->time + kSceneSettlingSeconds;
  std::erase_if(entries_, [&](const auto& pair) {
    const Entry& entry = pair.second;
    return !entry.source || (resized && entry.isFromFile) || (settled && IsFromEarlierScene(entry));
  });
  if (!settled) return;
  sceneChange_.reset();
  preloads_.clear();
}

SDL_Texture* TextureCache::Get(Texture& texture, bool grey) {
  Entry& entry = entries_[{&texture, grey}];
  if (!entry.source) {
    entry = {.source = &texture, .lastFrame = frame_, .lastDrawn = Now()};
    Guarded("texture", [&] { Load(entry, grey); });
  } else if (entry.copy && !grey) {
    Guarded("texture", [&] { UploadEdits(entry); });
  }
  return entry.copy.get();
}

void TextureCache::Load(Entry& entry, bool grey) {
  Texture& texture = *entry.source;
  const bool inMemory = texture.File().empty();
  if (inMemory && !grey) {
    texture.TakeEditedRows();
    return Upload(entry, ViewAsSurface(texture.Pixels()), /*mipmaps=*/false);
  }
  SurfaceHandle surface =
      inMemory ? SurfaceHandle(OrThrow(SDL_DuplicateSurface(ViewAsSurface(texture.Pixels()).get()), "cannot copy"))
               : Read(texture.File());
  // A backdrop is always drawn at the window's size, so it needs only the one level that suits that.
  const bool isBackdrop = Vec2(surface->w, surface->h) == kDesignSize * kArtDensity;
  // A small window would never show the finest level of baked art, so it is not held.
  entry.isFromFile = !inMemory;
  surface = entry.isFromFile && halvesArt_ ? Halved(*surface) : WithAlpha(std::move(surface));
  if (grey) DrainColor(*surface);
  Upload(entry, std::move(surface), !isBackdrop && DrawsWithOpenGl(renderer_));
}

void TextureCache::Upload(Entry& entry, SurfaceHandle surface, bool mipmaps) {
  entry.copy.reset();
  entry.bytes = sizeof(Pixel) * surface->w * surface->h;
  MakeRoom(/*scratchBytes=*/entry.bytes);
  // Mipmaps bring storage of their own, and triangles address a texture in fractions, whatever SDL takes its size for.
  const int width = mipmaps ? 1 : surface->w;
  const int height = mipmaps ? 1 : surface->h;
  entry.copy.reset(
      OrThrow(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
              "cannot make a texture"));
  SDL_SetTextureScaleMode(entry.copy.get(), SDL_ScaleModeLinear);
  if (mipmaps) return FillWithMipmaps(entry.copy.get(), std::move(surface));
  SDL_UpdateTexture(entry.copy.get(), nullptr, surface->pixels, surface->pitch);
}

void TextureCache::UploadEdits(Entry& entry) {
  const Texture::Rows edited = entry.source->TakeEditedRows();
  if (edited.end <= edited.first) return;
  const Bitmap& bitmap = entry.source->Pixels();
  const bool hasGrown = bitmap.pixels.size() * sizeof(Pixel) != entry.bytes;
  if (hasGrown) return Upload(entry, ViewAsSurface(bitmap), /*mipmaps=*/false);
  const SDL_Rect rows{0, edited.first, bitmap.width, edited.end - edited.first};
  SDL_UpdateTexture(entry.copy.get(), &rows, &bitmap.At(0, edited.first), bitmap.Pitch());
}

void TextureCache::MakeRoom(std::size_t scratchBytes) {
  std::size_t bytes = scratchBytes;
  for (const auto& [key, entry] : entries_) bytes += entry.bytes;
  while (bytes > kBudgetBytes) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& pair) { return pair.second.lastFrame; });
    if (Now() < oldest->second.lastDrawn + kGraceSeconds && !IsFromEarlierScene(oldest->second)) return;
    bytes -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

bool TextureCache::IsFromEarlierScene(const Entry& entry) const {
  return sceneChange_ && entry.lastFrame <= sceneChange_->lastFrameBefore;
}

}  // namespace engine
