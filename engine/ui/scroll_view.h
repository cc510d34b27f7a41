#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

// Shows part of a larger content node, moved along one axis by dragging, flinging and the wheel. It masks its node.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
 public:
  // The edge of the view at which the content starts.
  enum class Start { Top, Bottom, Left };

  // Fires with the new offset.
  Signal<float> onScrolled;
  // When off, the pointer and the wheel do not move the view.
  bool interactable = true;

  Node& Content() const { return *content_; }
  // How far the view is from the start of the content, in design units.
  float Offset() const { return offset_; }
  float MaxOffset() const;
  // Goes there at once, within the content, and stops any movement.
  void SetOffset(float offset);
  bool IsDragging() const { return dragging_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

  int Axis() const { return start_ == Start::Left ? 0 : 1; }
  // Anchors `node` to the starting edge of its parent, `distance` further in.
  void PinToStart(Node& node, float distance) const;

 private:
  // The direction along the axis in which the content runs from its start.
  float Forward() const { return start_ == Start::Top ? -1.0f : 1.0f; }
  float PointerOffset(const PointerEvent& event) const;
  void MoveTo(float offset);

  Ref<Node> content_;
  Start start_ = Start::Top;
  float offset_ = 0;
  float lastOffset_ = 0;
  float velocity_ = 0;
  float dragOrigin_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
