/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and handle; pointer input
 * and range changes both go through SetValue, which redraws each time but emits only when the
 * stored value changed.
 */
#include "engine/ui/slider.h"

#include <utility>

#include "engine/scene/fields.h"

namespace engine {

void Slider::SetValue(float value) {
  value = std::clamp(wholeNumbers ? std::round(value) : value, min_, max_);
  const bool changed = std::exchange(value_, value) != value;
  Show();
  if (changed) onValueChanged.Emit(value);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  // Applying the current value again pulls it into the new range: 8 becomes 5 when the range
  // shrinks to 0 to 5, and listeners hear of it.
  SetValue(value_);
}

void Slider::Follow(const PointerEvent& event) {
  const Rect rect = GetNode().LocalRect();
  if (!interactable || rect.IsEmpty()) return;
  // With a range of 10 to 20 and a rect 200 wide, a pointer 50 in from the left edge asks for
  // 12.5.
  SetValue(Lerp(min_, max_, (GetNode().ScreenToLocal(event.position).x - rect.min.x) / rect.Size().x));
}

void Slider::Show() {
  const float share = NormalizedValue();
  if (fill_) fill_->SetAnchors({0, 0}, {share, 1});
  if (handle_) handle_->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::Describe(Fields& fields) {
  fields("fill", fill_);
  fields("handle", handle_);
  fields("min", min_);
  fields("max", max_);
  fields("value", value_);
  fields("wholeNumbers", wholeNumbers);
  fields("interactable", interactable);
}

}  // namespace engine
