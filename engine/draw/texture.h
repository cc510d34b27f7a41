#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/draw/sprite.h"

namespace engine {

// Red, green, blue and straight alpha.
using Pixel = std::array<std::uint8_t, 4>;

// Pixels in memory, row by row from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

  bool IsEmpty() const { return pixels.empty(); }
  // The bytes in a row.
  int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// Pixels that the backend can draw. It uploads them when they are first drawn and lets go when the texture ends.
class Texture : public Object {
 public:
  // An image file, which is not read until it is drawn.
  explicit Texture(std::filesystem::path file) : file_(std::move(file)) {}
  explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  // Empty for a texture that is held in memory.
  const std::filesystem::path& File() const { return file_; }
  const Bitmap& Pixels() const { return bitmap_; }

  // Rows from `first` up to, but without, `end`.
  struct Rows {
    int first = 0;
    int end = 0;
  };
  // The pixels, for a caller that is about to change some of these rows.
  Bitmap& Edit(Rows rows);
  // The rows that were edited since the last call.
  Rows TakeEditedRows();

 private:
  std::filesystem::path file_;
  Bitmap bitmap_;
  Rows edited_;
};

// A picture made at run time. It must outlive the images that show its sprite.
class Picture {
 public:
  // `size` is in design units.
  Picture(Bitmap bitmap, Vec2 size)
      : texture_(std::move(bitmap)), sprite_{.texture = &texture_, .uv{{0, 1}, {1, 0}}, .size = size} {}

  const Sprite* GetSprite() const { return &sprite_; }
  const Bitmap& Pixels() const { return texture_.Pixels(); }

 private:
  Texture texture_;
  Sprite sprite_;
};

}  // namespace engine
