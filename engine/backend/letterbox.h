#pragma once

#include "engine/core/math.h"

namespace engine {

// Turns a screen point into design units from the top left, and back.
inline Vec2 FlipY(Vec2 point) { return {point.x, kDesignSize.y - point.y}; }

// The largest place for the screen in a window, whose pixels count from the top left.
class Letterbox {
 public:
  explicit Letterbox(Vec2 windowPixels)
      : size_(glm::max(Vec2{1}, glm::round(kDesignSize *
                                           std::min(windowPixels.x / kDesignSize.x, windowPixels.y / kDesignSize.y)))),
        origin_(glm::floor((windowPixels - size_) * 0.5f)) {}

  float PixelsPerUnit() const { return size_.y / kDesignSize.y; }
  Vec2 ToPixel(Vec2 screenPoint) const { return origin_ + FlipY(screenPoint) * size_ / kDesignSize; }
  Vec2 ToScreen(Vec2 pixel) const { return FlipY((pixel - origin_) * kDesignSize / size_); }

 private:
  Vec2 size_;
  Vec2 origin_;
};

}  // namespace engine
