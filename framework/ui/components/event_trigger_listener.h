#pragma once

#include "engine/input/pointer_event.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Relays its node's pointer events to callbacks, and repeats one while the pointer is held.
class EventTriggerListener : public Component, public IPressHandler, public IDragHandler {
 public:
  using VoidDelegate = std::function<void(Node&)>;

  static EventTriggerListener& Get(Node& node) { return node.GetOrAdd<EventTriggerListener>(); }

  // Gates every callback but `onPress`.
  bool isCanClick = true;

  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onUp;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  // A node is selected while it is pressed.
  VoidDelegate onSelect;
  VoidDelegate onUpdateSelect;
  // About every second frame, once the pointer has been held for a second.
  VoidDelegate onPress;
  VoidDelegate my_DragBegin;
  VoidDelegate my_Drag;
  VoidDelegate my_DragEnd;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override { Relay(onClick); }
  void OnPointerEnter(const PointerEvent&) override { Relay(onEnter); }
  void OnPointerExit(const PointerEvent&) override { Relay(onExit); }
  void OnBeginDrag(const PointerEvent&) override { Relay(my_DragBegin); }
  void OnDrag(const PointerEvent&) override { Relay(my_Drag); }
  void OnEndDrag(const PointerEvent&) override { Relay(my_DragEnd); }

 private:
  void OnFrame() override;
  void OnDeactivate() override { isPointerDown_ = false; }
  // Takes a copy, since a callback may replace itself.
  void Relay(VoidDelegate callback) const;

  bool isPointerDown_ = false;
  double timePointerDown_ = 0;
  float runTime_ = 0;
};

}  // namespace ZtFramework
