#pragma once

#include <filesystem>

#include "engine/draw/texture.h"

namespace engine {

// Both throw, naming the file, when they fail.

// Decodes a PNG or JPEG file.
Bitmap LoadImage(const std::filesystem::path& file);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
