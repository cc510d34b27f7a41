/*
 * Replays the queued raw events in order and turns them into callbacks on nodes. Every event first
 * moves the pointer, which while held updates the hover and may start or continue a drag. A press
 * picks its press target and its drag candidate from the same hit, and a release settles click,
 * drop and end of drag before it clears them.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/draw/draw_order.h"
#include "engine/input/delivery.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 14;

Node* TopmostAt(Vec2 screenPoint) {
  const std::vector<Node*> hits = DrawOrder::Instance().Raycast(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace

Input::Input() { World::Instance().On(Phase::Input).Connect(this, &Input::Dispatch); }

Node* Input::PressTargetAt(Vec2 screenPoint) { return FindHandlerNode<IPressHandler>(TopmostAt(screenPoint)); }

void Input::Dispatch() {
  // Cleared once for the whole queue, so a tap that goes down and up within one frame leaves both
  // set.
  wentDown_ = wentUp_ = false;
  for (; !queue_.empty(); queue_.pop_front()) {
    const Raw raw = queue_.front();
    MoveTo(raw.position);
    // A second Down while held, or an Up without a press, only moves the pointer.
    if (raw.kind == Raw::Kind::Down && !held_) Press();
    if (raw.kind == Raw::Kind::Up && held_) Release();
    if (raw.kind == Raw::Kind::Wheel) {
      PointerEvent wheel{.position = raw.position, .scroll = raw.notches, .hit = TopmostAt(raw.position)};
      Deliver(FindHandlerNode<IScrollHandler>(wheel.hit), &IScrollHandler::OnScroll, wheel);
    }
  }
}

void Input::MoveTo(Vec2 position) {
  event_.delta = position - event_.position;
  event_.position = position;
  if (!held_) return;
  event_.hit = TopmostAt(position);
  Hover(FindHandlerNode<IPressHandler>(event_.hit));
  if (event_.delta != Vec2{0}) Drag();
}

void Input::Hover(Node* node) {
  if (node == hovered_.Get()) return;
  Deliver(std::exchange(hovered_, node).Get(), &IPressHandler::OnPointerExit, event_);
  Deliver(node, &IPressHandler::OnPointerEnter, event_);
}

void Input::Press() {
  held_ = wentDown_ = true;
  event_.pressPosition = event_.position;
  event_.hit = TopmostAt(event_.position);
  pressed_ = FindHandlerNode<IPressHandler>(event_.hit);
  dragCandidate_ = FindHandlerNode<IDragHandler>(event_.hit);
  Hover(pressed_);
  Deliver(pressed_.Get(), &IPressHandler::OnPointerDown, event_);
}

void Input::Drag() {
  if (dragCandidate_ && glm::distance(event_.position, event_.pressPosition) >= kDragThreshold) {
    // Emptying the candidate lets a drag begin only once per press. Until 14 units are reached,
    // `dragged` is null and the OnDrag below reaches nobody.
    event_.dragged = std::exchange(dragCandidate_, nullptr);
    // A button inside a list lets go when the list starts to move.
    if (pressed_.Get() != event_.dragged.Get()) {
      // With `pressed_` emptied, the release brings no second OnPointerUp and no click. A node
      // that is both pressed and dragged keeps its press and can still be clicked.
      Deliver(std::exchange(pressed_, nullptr).Get(), &IPressHandler::OnPointerUp, event_);
    }
    Deliver(event_.dragged.Get(), &IDragHandler::OnBeginDrag, event_);
  }
  Deliver(event_.dragged.Get(), &IDragHandler::OnDrag, event_);
}

void Input::Release() {
  held_ = false;
  wentUp_ = true;
  Node* pressed = std::exchange(pressed_, nullptr);
  // A pointer that slid off the pressed node has changed `hovered_`, so the node gets its up but
  // no click.
  const bool clicked = pressed && pressed == hovered_.Get();
  Deliver(pressed, &IPressHandler::OnPointerUp, event_);
  if (clicked) {
    ++clicksTaken_;
    Deliver(pressed, &IPressHandler::OnPointerClick, event_);
  }
  if (event_.dragged) {
    // The drop comes before the end of the drag, and `dragged` is cleared only after both, so each
    // handler can still see what was dragged.
    Deliver(FindHandlerNode<IDropHandler>(event_.hit), &IDropHandler::OnDrop, event_);
    Deliver(event_.dragged.Get(), &IDragHandler::OnEndDrag, event_);
  }
  event_.dragged = dragCandidate_ = nullptr;
  Hover(nullptr);
}

}  // namespace engine
