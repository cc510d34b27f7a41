#pragma once

#include <filesystem>

#include "engine/backend/sdl_handle.h"

namespace engine {

// Work on decoded pictures without copying them. The surfaces hold three (RGB) or four (RGBA) bytes a pixel.

// Decodes a PNG or JPEG file. Throws, naming the file, when it fails.
SurfaceHandle LoadSurface(const std::filesystem::path& file);
// The same surface when it has four bytes a pixel already.
SurfaceHandle WithAlpha(SurfaceHandle surface);
// Four bytes a pixel, each the mean of four pixels.
SurfaceHandle Halved(const SDL_Surface& surface);
void DrainColor(SDL_Surface& surface);

}  // namespace engine
