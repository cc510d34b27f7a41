#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

// A value in a range, shown by a fill node that stretches from the left and a handle node that rides on its end.
// As a progress bar it only shows the value; when interactable, the pointer sets it.
class Slider : public Component, public IPressHandler, public IDragHandler {
 public:
  Signal<float> onValueChanged;
  bool interactable = false;
  bool wholeNumbers = false;

  float Value() const { return value_; }
  void SetValue(float value);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max);
  // From 0 at the minimum to 1 at the maximum.
  float NormalizedValue() const { return max_ > min_ ? Clamp01((value_ - min_) / (max_ - min_)) : 0; }

  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { Show(); }

 private:
  void Follow(const PointerEvent& event);
  void Show();

  Ref<Node> fill_;
  Ref<Node> handle_;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace engine
