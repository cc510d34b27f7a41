#pragma once

#include "engine/scene/node.h"

namespace engine {

// The state of the one pointer. Points are screen points: design units from the bottom left.
struct PointerEvent {
  Vec2 position{0};
  // The movement since the last event.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  // Wheel notches; positive is away from the player.
  float scroll = 0;
  // The topmost node that catches the pointer now.
  Ref<Node> hit;
  // The node that is being dragged.
  Ref<Node> dragged;
};

// Common base of the interfaces below. An event goes to the hit node, or the nearest above it, that has an active
// component with the event's interface.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
};

// Up goes to whoever got down; click follows when the pointer is still over it and nothing else was dragged.
// Enter and exit come only while the pointer is pressed, as on a touch screen.
class IPressHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler : public virtual IPointerHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class IDropHandler : public virtual IPointerHandler {
 public:
  virtual void OnDrop(const PointerEvent&) = 0;
};

class IScrollHandler : public virtual IPointerHandler {
 public:
  virtual void OnScroll(const PointerEvent&) = 0;
};

}  // namespace engine
