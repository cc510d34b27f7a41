/*
 * Passes each press callback on as a signal. As an IPressHandler it also makes its node a press
 * target while active, and lets the node's graphics catch the pointer unless they are set
 * otherwise.
 */
#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

// Turns a node's press events into signals, for code that listens from elsewhere.
class PointerListener : public Component, public IPressHandler {
 public:
  // The event refers to the pointer's live state; listeners must copy what they need later.
  Signal<const PointerEvent&> onDown;
  Signal<const PointerEvent&> onUp;
  Signal<const PointerEvent&> onClick;
  Signal<const PointerEvent&> onEnter;
  Signal<const PointerEvent&> onExit;

  void OnPointerDown(const PointerEvent& event) override { onDown.Emit(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp.Emit(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick.Emit(event); }
  void OnPointerEnter(const PointerEvent& event) override { onEnter.Emit(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit.Emit(event); }
};

}  // namespace engine
