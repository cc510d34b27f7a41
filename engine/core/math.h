#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// The screen in design units. The window is letterboxed, so this never changes.
inline constexpr Vec2 kDesignSize{720, 1280};
inline constexpr float kDesignUnitsPerWorldUnit = 128;
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Screen points are design units from the bottom left; world points are world units from the centre.
inline Vec2 WorldToScreen(Vec2 world) { return world * kDesignUnitsPerWorldUnit + kDesignSize * 0.5f; }
inline Vec2 ScreenToWorld(Vec2 screen) { return (screen - kDesignSize * 0.5f) / kDesignUnitsPerWorldUnit; }

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Unclamped; exactly `from` at 0 and exactly `to` at 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

// An axis-aligned rectangle, y up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kScreenRect{{0, 0}, kDesignSize};

// Distances from the four edges of a rectangle.
struct Edges {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  Vec2 Total() const { return {left + right, bottom + top}; }
  bool operator==(const Edges&) const = default;
};

// A colour with straight alpha; channels run from 0 to 1. The default is opaque white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  bool operator==(const Color&) const = default;
};

// A 2D affine transform: two axes and an origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  Vec2 ApplyToVector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // A collapsed transform has no inverse; it answers with one that only undoes its translation.
  Affine Inverse() const {
    const float det = Determinant();
    if (det == 0) return {.origin = -origin};
    Affine inverse{Vec2{y.y, -x.y} / det, Vec2{-y.x, x.x} / det};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }
  // The smallest rectangle that holds the transformed `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
    const Vec2 center = Apply(rect.Center());
    return {center - reach, center + reach};
  }
};

}  // namespace engine
