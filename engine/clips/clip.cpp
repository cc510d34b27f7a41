/*
 * Holds the table of node properties that clips can animate, and works out a track's value at a
 * given time. Each entry joins a name to a parser, a getter and a setter that exchange a
 * `ClipValue`. The parser and the setter must agree on the type inside it, or `std::get` throws.
 * Between keys, numbers and colours are blended, while other values hold until the next key.
 */
#include "engine/clips/clip.h"

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"

namespace engine {
namespace {

using Mode = ClipProperty::Mode;

// Gives the parsers for all types one signature, so that they fit the same field of the table.
template <class T>
ClipValue Parse(std::string_view text) {
  return ParseValue<T>(text);
}

// One coordinate of a member of the node's placement.
template <auto Member, int Axis>
constexpr ClipProperty Coordinate(std::string_view name, Mode mode) {
  // The member and the axis are template arguments, so these lambdas capture nothing.
  return {name, mode, Parse<float>, [](Node& node) -> ClipValue { return (node.GetPlacement().*Member)[Axis]; },
          [](Node& node, const ClipValue& value) {
            // Changes one coordinate in a copy and sets the whole placement, which leaves the
            // other coordinates as they are.
            Placement placement = node.GetPlacement();
            (placement.*Member)[Axis] = std::get<float>(value);
            node.SetPlacement(placement);
          }};
}

constexpr ClipProperty kProperties[] = {
    Coordinate<&Placement::anchoredPosition, 0>("x", Mode::Offset),
    Coordinate<&Placement::anchoredPosition, 1>("y", Mode::Offset),
    Coordinate<&Placement::sizeDelta, 0>("width", Mode::Offset),
    Coordinate<&Placement::sizeDelta, 1>("height", Mode::Offset),
    Coordinate<&Placement::scale, 0>("scaleX", Mode::Factor),
    Coordinate<&Placement::scale, 1>("scaleY", Mode::Factor),
    Coordinate<&Placement::rotation, 0>("rotationX", Mode::Offset),
    Coordinate<&Placement::rotation, 1>("rotationY", Mode::Offset),
    Coordinate<&Placement::rotation, 2>("rotation", Mode::Offset),
    {"color", Mode::Absolute, Parse<Color>, [](Node& node) -> ClipValue { return node.Require<Graphic>().GetColor(); },
     [](Node& node, const ClipValue& value) { node.Require<Graphic>().SetColor(std::get<Color>(value)); }},
    {"alpha", Mode::Absolute, Parse<float>, [](Node& node) -> ClipValue { return node.Require<Graphic>().Alpha(); },
     [](Node& node, const ClipValue& value) { node.Require<Graphic>().SetAlpha(Clamp01(std::get<float>(value))); }},
    {"opacity", Mode::Absolute, Parse<float>,
     [](Node& node) -> ClipValue { return node.GetOrAdd<CanvasGroup>().Alpha(); },
     [](Node& node, const ClipValue& value) {
       // A node without a `CanvasGroup` gets one, and merely reading the opacity adds it too.
       node.GetOrAdd<CanvasGroup>().SetAlpha(Clamp01(std::get<float>(value)));
     }},
    {"fill", Mode::Absolute, Parse<float>, [](Node& node) -> ClipValue { return node.Require<Image>().FillAmount(); },
     [](Node& node, const ClipValue& value) { node.Require<Image>().SetFillAmount(std::get<float>(value)); }},
    {"sprite", Mode::Absolute, Parse<const Sprite*>,
     [](Node& node) -> ClipValue { return node.Require<Image>().GetSprite(); },
     [](Node& node, const ClipValue& value) { node.Require<Image>().SetSprite(std::get<const Sprite*>(value)); }},
    {"active", Mode::Absolute, Parse<bool>, [](Node& node) -> ClipValue { return node.IsActiveSelf(); },
     [](Node& node, const ClipValue& value) { node.SetActive(std::get<bool>(value)); }},
};

}  // namespace

const ClipProperty& ClipProperty::Named(std::string_view name) {
  const auto* property = std::ranges::find(kProperties, name, &ClipProperty::name);
  if (property == std::end(kProperties)) throw ContentError("no such property");
  // The table lives as long as the program, so callers may keep the reference.
  return *property;
}

ClipValue ClipTrack::At(float time) const {
  // Finds the first key later than `time`, which needs the keys sorted by time. At the exact time
  // of a key, that key already counts as passed.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  // Before the first key its value holds. The track must have at least one key.
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // The ease belongs to the key ahead. With keys at 1 and 3 seconds, a time of 1.5 puts 0.25 into
  // it. The divisor cannot be zero, because the next key is later than `time` and the last one is
  // not.
  const float t = Evaluate(next->ease, (time - last.time) / (next->time - last.time));
  if (const float* from = std::get_if<float>(&last.value)) return std::lerp(*from, std::get<float>(next->value), t);
  if (const Color* from = std::get_if<Color>(&last.value)) return Lerp(*from, std::get<Color>(next->value), t);
  return last.value;
}

}  // namespace engine
