/*
 * Shapes progress over time, by a named ease or by a curve through keys, and parses both from
 * text. The named eases other than the linear one are derived from ten "in" functions by
 * mirroring. A curve's keys are checked once, when it is built, and its evaluation relies on that:
 * it finds the two keys around a time and joins them with a cubic.
 */
#include "engine/tween/ease.h"

#include <fmt/format.h>

#include <array>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 before it rises, to about -0.1 near t = 0.42.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// A fall and three bounces, each a quarter as high as the one before, played backwards.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
  // Each arc is above zero only over its own stretch of x, so the maximum picks the right one.
  // Their heights are 1, 1/4, 1/16 and 1/64.
  return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

// The "in" form of each family, in the order of the enumeration.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Back,
    Elastic,
    Bounce,
};

// The order has to match the enumeration, because ParseValue casts the choice straight to Ease.
constexpr std::string_view kEaseNames =
    "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic InQuart OutQuart InOutQuart "
    "InQuint OutQuint InOutQuint InExpo OutExpo InOutExpo InCirc OutCirc InOutCirc InBack OutBack InOutBack "
    "InElastic OutElastic InOutElastic InBounce OutBounce InOutBounce";

}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  enum Form { In, Out, InOut, FormCount };
  // After Linear the enumerators come in threes. OutBack is 23, so its index is 22: family 7,
  // Back, and form 1, Out.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / FormCount];
  switch (index % FormCount) {
    case In: return in(t);
    case Out: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Equal times are refused too, since Evaluate and Slope divide by the difference.
  if (std::ranges::adjacent_find(keys_, std::greater_equal(), &Key::time) != keys_.end()) {
    throw ContentError("the times of a curve's keys must rise");
  }
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return Clamp01(time);
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const std::size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
  const Key& from = keys_[next - 1];
  const Key& to = keys_[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  // The bend is zero at both keys, so it brings in their slopes without moving their values.
  const float bend = t * (1 - t) * span * ((1 - t) * Slope(next - 1) - t * Slope(next));
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

float Curve::Slope(std::size_t index) const {
  const auto chord = [this](std::size_t i) {
    return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
  };
  const float before = chord(index == 0 ? 0 : index - 1);
  const float after = chord(std::min(index, keys_.size() - 2));
  // The harmonic mean of the slopes on both sides, or flat where they change sign. For "0:0
  // 0.6:1.2 1:1" the chords are 2 and -0.5, so the middle key is a peak with slope 0.
  return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

template <>
Ease ParseValue(std::string_view text) {
  return static_cast<Ease>(ParseChoice(text, kEaseNames));
}

template <>
Curve ParseValue(std::string_view text) {
  std::vector<Curve::Key> keys;
  for (const std::string_view word : SplitWords(text)) {
    const auto pair = SplitWords(word, ":");
    if (pair.size() != 2) throw ContentError(fmt::format("expected time:value, found \"{}\"", word));
    keys.push_back({ParseValue<float>(pair[0]), ParseValue<float>(pair[1])});
  }
  return Curve(std::move(keys));
}

}  // namespace engine
