#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/field_traits.h"

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 up to 0 and exactly 1 from 1 on.
float Evaluate(Ease ease, float t);

// A smooth line through keys. It is flat at peaks and troughs, so it never overshoots them, and beyond its ends.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  // The straight line from (0, 0) to (1, 1).
  Curve() = default;
  Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
  // Throws a ContentError unless the times rise.
  explicit Curve(std::vector<Key> keys);

  float Evaluate(float time) const;

 private:
  float Slope(std::size_t index) const;

  std::vector<Key> keys_;
};

// The enumerator's name: "OutBack".
template <>
Ease ParseValue(std::string_view text);
// Pairs of time and value: "0:0 0.6:1.2 1:1".
template <>
Curve ParseValue(std::string_view text);

}  // namespace engine
