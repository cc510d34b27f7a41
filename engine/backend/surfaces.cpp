/*
 * Decodes image files into surfaces and reworks their bytes on the CPU: adding alpha, halving the
 * size and turning colours to grey. Functions that take a handle own it and may hand the same
 * surface back, while those that take a reference leave it with the caller. Failures in SDL come
 * out as exceptions.
 */
#include "engine/backend/surfaces.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

constexpr char kNoRoom[] = "cannot hold a picture";

Uint8* PixelAt(const SDL_Surface& surface, int x, int y) {
  // Coordinates past the right or bottom edge mean the last column or row, so `Halved` can ask for
  // a second row in a picture one pixel high.
  return static_cast<Uint8*>(surface.pixels) + std::min(y, surface.h - 1) * surface.pitch +
         std::min(x, surface.w - 1) * surface.format->BytesPerPixel;
}

}  // namespace

SurfaceHandle LoadSurface(const std::filesystem::path& file) {
  SurfaceHandle surface(OrThrow(IMG_Load(file.c_str()), "cannot read the image " + file.string()));
  // Three bytes are enough for an opaque picture, but a colour key means transparency and has to
  // become alpha.
  if (surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get())) return surface;
  return WithAlpha(std::move(surface));
}

SurfaceHandle WithAlpha(SurfaceHandle surface) {
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  return SurfaceHandle(OrThrow(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), kNoRoom));
}

SurfaceHandle Halved(const SDL_Surface& surface) {
  // An odd last column is left out: a width of 5 gives 2, made from columns 0 to 3.
  const int width = std::max(1, surface.w / 2);
  const int height = std::max(1, surface.h / 2);
  SurfaceHandle half(OrThrow(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), kNoRoom));
  const int channels = surface.format->BytesPerPixel;
  const int right = surface.w > 1 ? channels : 0;
  for (int y = 0; y < height; ++y) {
    const Uint8* upper = PixelAt(surface, 0, 2 * y);
    const Uint8* lower = PixelAt(surface, 0, 2 * y + 1);
    Uint8* mean = PixelAt(*half, 0, y);
    // Adding 2 rounds to the nearest: 10, 11, 11 and 11 give 45 / 4 = 11 rather than 10.
    const auto meanOf = [&](int at) { return (upper[at] + upper[at + right] + lower[at] + lower[at + right] + 2) / 4; };
    for (int x = 0, at = 0; x < width; ++x, at += 2 * channels) {
      *mean++ = meanOf(at);
      *mean++ = meanOf(at + 1);
      *mean++ = meanOf(at + 2);
      *mean++ = channels == sizeof(Pixel) ? meanOf(at + 3) : SDL_ALPHA_OPAQUE;
    }
  }
  return half;
}

void DrainColor(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      Uint8* pixel = PixelAt(surface, x, y);
      // The weights add up to 256, so white stays at 255. A fourth byte, the alpha, is left alone.
      std::fill_n(pixel, 3, (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) / 256);
    }
  }
}

}  // namespace engine
