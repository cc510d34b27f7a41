#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/draw/texture.h"

namespace engine {

template <auto Free>
struct SdlDeleter {
  void operator()(auto* object) const { Free(object); }
};

// Owns what an SDL function made and ends it with `Free`.
template <class T, auto Free>
using SdlHandle = std::unique_ptr<T, SdlDeleter<Free>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;

// Passes on what an SDL function made, or throws `problem` with SDL's reason.
template <class T>
T* OrThrow(T* made, const std::string& problem) {
  if (!made) throw std::runtime_error(problem + ": " + SDL_GetError());
  return made;
}

// A surface for reading that shares the bitmap's pixels.
inline SurfaceHandle ViewAsSurface(const Bitmap& bitmap) {
  return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                          bitmap.height, 32, bitmap.Pitch(), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine
