#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// How much of each pixel a glyph covers, row by row from the top.
struct Coverage {
  Coverage() = default;
  Coverage(int width, int height, int left, int top)
      : width(width), height(height), left(left), top(top), values(width * height) {}

  std::uint8_t& At(int x, int y) { return values[y * width + x]; }
  // Zero outside the rectangle.
  std::uint8_t Sample(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : values[y * width + x];
  }

  int width = 0;
  int height = 0;
  // The upper left corner, right of and above the pen's place on the baseline.
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> values;
};

// Without its empty margins.
Coverage Trimmed(const Coverage& source);
// Grown by `radius` pixels in every direction, with round corners and a smooth edge.
Coverage Dilated(const Coverage& source, float radius);

}  // namespace engine
