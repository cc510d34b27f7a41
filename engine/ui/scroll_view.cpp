/*
 * Scrolls a content node inside a masked view along one axis. Offsets are applied by MoveTo, which
 * pins the content at minus the offset and emits onScrolled on a change. A drag sets the offset
 * directly and may pass the ends in part; the velocity it leaves, or that the wheel adds, is spent
 * by OnFrame, which also draws the content back inside.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kWheelSpeed = 420;         // Added to the velocity by one notch.
constexpr float kFriction = 0.95f;         // The share of the velocity that a frame keeps.
constexpr float kRestSpeed = 8;            // Below this a fling has ended.
constexpr float kOverscrollShare = 0.35f;  // How much of a drag past the end shows.
constexpr float kSpringShare = 0.2f;       // How much of the way back to the end a frame covers.
constexpr float kSnapDistance = 0.5f;

}  // namespace

void ScrollView::OnCreate() {
  Node& node = GetNode();
  node.GetOrAdd<RectMask>();
  if (!node.Get<Graphic>()) node.Add<Image>().SetAlpha(0);
  if (!content_) content_ = node.Find("Content");
  if (!content_) {
    content_ = node.AddChild("Content");
    content_->SetSize(node.Size());
  }
  PinToStart(*content_, 0);
}

void ScrollView::PinToStart(Node& node, float distance) const {
  // Read before the anchors change; once both anchors coincide, the size delta is the whole size.
  const Vec2 size = node.Size();
  const Vec2 edge = start_ == Start::Left ? Vec2{0, 0.5f} : Vec2{0.5f, start_ == Start::Top ? 1 : 0};
  Vec2 position{0};
  position[Axis()] = distance * Forward();
  node.SetAnchors(edge, edge);
  node.SetSizeDelta(size);
  node.SetAnchoredPosition(position + (node.Pivot() - edge) * size);
}

float ScrollView::MaxOffset() const { return std::max(0.0f, (content_->Size() - GetNode().Size())[Axis()]); }

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::MoveTo(float offset) {
  PinToStart(*content_, -offset);
  if (std::exchange(offset_, offset) != offset) onScrolled.Emit(offset);
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
  return -GetNode().ScreenToLocal(event.position)[Axis()] * Forward();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = interactable;
  // Measured from where the pointer was before this move, so that the first movement is not lost.
  dragOrigin_ = offset_ - PointerOffset({.position = event.position - event.delta});
  lastOffset_ = offset_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const float wanted = dragOrigin_ + PointerOffset(event);
  // Within the ends both values agree; dragged to -100, the content shows -35.
  MoveTo(Lerp(std::clamp(wanted, 0.0f, MaxOffset()), wanted, kOverscrollShare));
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnScroll(const PointerEvent& event) {
  if (interactable) velocity_ += event.scroll * kWheelSpeed * (start_ == Start::Bottom ? 1.0f : -1.0f);
}

void ScrollView::OnFrame() {
  if (dragging_) {
    // Averages the old velocity with the speed of this frame, so a release continues the drag as a
    // fling.
    velocity_ = Lerp(velocity_, (offset_ - std::exchange(lastOffset_, offset_)) / Time::kStep, 0.5f);
    return;
  }
  const float inside = std::clamp(offset_, 0.0f, MaxOffset());
  if (inside != offset_) {
    velocity_ = 0;
    // From -35 a frame goes to -28. Fixed shares never quite arrive, hence the snap.
    return MoveTo(std::abs(inside - offset_) < kSnapDistance ? inside : Lerp(offset_, inside, kSpringShare));
  }
  // With no further input, one notch of 420 falls below 8 after 78 frames.
  velocity_ = std::abs(velocity_) < kRestSpeed ? 0 : velocity_ * kFriction;
  MoveTo(std::clamp(offset_ + velocity_ * Time::kStep, 0.0f, MaxOffset()));
}

void ScrollView::Describe(Fields& fields) {
  fields("content", content_);
  fields.Choice("start", start_, "top bottom left");
  fields("interactable", interactable);
}

}  // namespace engine
