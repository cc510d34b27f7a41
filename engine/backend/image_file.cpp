/*
 * Reads image files into RGBA bitmaps and writes bitmaps out as PNG, with SDL surfaces in between.
 */
#include "engine/backend/image_file.h"

#include <SDL2/SDL_image.h>

#include "engine/backend/surfaces.h"

namespace engine {

Bitmap LoadImage(const std::filesystem::path& file) {
  const SurfaceHandle surface = LoadSurface(file);
  Bitmap bitmap(surface->w, surface->h);
  // Converts whatever pixel format the file had. Rows may be padded, so each side passes its own
  // pitch.
  SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.Pitch());
  return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const SurfaceHandle surface = ViewAsSurface(bitmap);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace engine
