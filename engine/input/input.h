#pragma once

#include <deque>
#include <string>

#include "engine/core/singleton.h"
#include "engine/input/pointer_event.h"

namespace engine {

enum class Key { Backspace, Enter, Escape };

// Takes the raw events of the window or the driver and, at the start of the next frame, routes them through the hit
// test. Any number of taps may arrive within one frame; none is lost.
class Input : public Singleton<Input>, public Object {
 public:
  Input();

  void PushMove(Vec2 screenPoint) { queue_.push_back({Raw::Kind::Move, screenPoint}); }
  void PushDown(Vec2 screenPoint) { queue_.push_back({Raw::Kind::Down, screenPoint}); }
  void PushUp(Vec2 screenPoint) { queue_.push_back({Raw::Kind::Up, screenPoint}); }
  void PushWheel(Vec2 screenPoint, float notches) { queue_.push_back({Raw::Kind::Wheel, screenPoint, notches}); }

  // Typed UTF-8 text and editing keys, for whichever text field has the focus.
  Signal<const std::string&> onText;
  Signal<Key> onKey;

  // The pointer as it can be polled.
  Vec2 Position() const { return event_.position; }
  // Also true in the frame of a tap so quick that it has already ended.
  bool IsHeld() const { return held_ || wentDown_; }
  bool WentDown() const { return wentDown_; }
  bool WentUp() const { return wentUp_; }

  // The node that would take a press at this point, or null.
  static Node* PressTargetAt(Vec2 screenPoint);
  // Counts the clicks that reached a handler.
  int ClicksTaken() const { return clicksTaken_; }

 private:
  struct Raw {
    enum class Kind { Move, Down, Up, Wheel } kind;
    Vec2 position;
    float notches = 0;
  };

  void Dispatch();
  void MoveTo(Vec2 position);
  void Press();
  void Release();
  void Drag();
  void Hover(Node* node);

  std::deque<Raw> queue_;
  PointerEvent event_;
  Ref<Node> pressed_;
  Ref<Node> hovered_;
  Ref<Node> dragCandidate_;
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  int clicksTaken_ = 0;
};

}  // namespace engine
