#include "engine/text/coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFull = 255;

bool IsInterior(const Coverage& shape, int x, int y) {
  return std::min({shape.Sample(x - 1, y), shape.Sample(x + 1, y), shape.Sample(x, y - 1), shape.Sample(x, y + 1)}) ==
         kFull;
}

// For each offset in a square of `2 * reach + 1` pixels, how far it lies inside the circle, in 255ths of a pixel.
std::vector<int> DepthInDisc(float radius, int reach) {
  std::vector<int> depths;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) depths.push_back(static_cast<int>((radius - std::hypot(x, y)) * kFull));
  }
  return depths;
}

}  // namespace

Coverage Trimmed(const Coverage& source) {
  int minX = source.width, minY = source.height, maxX = -1, maxY = -1;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      if (source.Sample(x, y) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = y;
    }
  }
  if (maxX < 0) return {};
  Coverage trimmed(maxX - minX + 1, maxY - minY + 1, source.left + minX, source.top - minY);
  for (int y = 0; y < trimmed.height; ++y) {
    for (int x = 0; x < trimmed.width; ++x) trimmed.At(x, y) = source.Sample(minX + x, minY + y);
  }
  return trimmed;
}

// Every pixel on the edge stamps a disc. Its coverage says how far the true edge reaches into it, so adding that to the
// radius keeps the outline as smooth as the glyph.
Coverage Dilated(const Coverage& source, float radius) {
  if (source.values.empty()) return {};
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  const std::vector<int> disc = DepthInDisc(radius, reach);
  Coverage grown(source.width + 2 * reach, source.height + 2 * reach, source.left - reach, source.top + reach);
  const auto stamp = [&](int x, int y, int value) {
    for (int row = 0; row < side; ++row) {
      std::uint8_t* out = &grown.At(x, y + row);
      const int* depths = &disc[row * side];
      for (int i = 0; i < side; ++i) {
        const int covered = depths[i] + value;
        if (covered > out[i]) out[i] = covered < kFull ? covered : kFull;
      }
    }
  };
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const int value = source.Sample(x, y);
      if (value == 0) continue;
      if (IsInterior(source, x, y)) {
        grown.At(x + reach, y + reach) = kFull;
      } else {
        stamp(x, y, value);
      }
    }
  }
  return grown;
}

}  // namespace engine
