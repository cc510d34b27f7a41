#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A path as short straight pieces, which can be walked at an even speed. It is made from at least one point.
class Polyline {
 public:
  static Polyline Straight(std::span<const Vec2> points);
  // A smooth line through every point.
  static Polyline CatmullRom(std::span<const Vec2> points);
  // The Bezier curve with these control points: three make a quadratic one, four a cubic one.
  static Polyline Bezier(std::span<const Vec2> controls);

  // The point at a fraction of the whole length.
  Vec2 At(float fraction) const;

 private:
  // A point equal to the last one is dropped.
  void Add(Vec2 point);

  std::vector<Vec2> points_;
  std::vector<float> distances_;
};

}  // namespace engine
