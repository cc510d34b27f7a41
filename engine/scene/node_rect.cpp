/*
 * Turns a node's placement into a size and a transform to the screen. The setters write placement
 * fields, some translating offsets or screen points first. Resolve caches the result, building on
 * the parent's, and InvalidatePlace marks the cache stale for a node and its descendants.
 */
#include "engine/scene/node.h"

namespace engine {
namespace {

Affine ToParent(const Placement& placement, Vec2 position) {
  Vec2 scale = placement.scale;
  if (placement.rotation == Vec3{0}) return {{scale.x, 0}, {0, scale.y}, position};
  const Vec3 radians = placement.rotation * kRadiansPerDegree;
  // A turn about x or y shows only as foreshortening: 60 degrees about y halves the width, since
  // its cosine is 0.5.
  scale *= Vec2{std::cos(radians.y), std::cos(radians.x)};
  const Vec2 right{std::cos(radians.z), std::sin(radians.z)};
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

}  // namespace

void Node::SetPlacement(const Placement& placement) { Set(placement_, placement); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Set(placement_.anchorMin, min);
  Set(placement_.anchorMax, max);
}

void Node::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({0, 0}, {0, 0});
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // With min {10, 0}, max {110, 40} and pivot {0.5, 0.5}, the size delta is {100, 40} and the
  // anchored position {60, 20}.
  SetAnchoredPosition(min + (max - min) * Pivot());
}

void Node::SetScreenPosition(Vec2 screen) { SetLocalPosition(parent_ ? parent_->ScreenToLocal(screen) : screen); }

Vec2 Node::AnchorSpan() const {
  return parent_ ? parent_->Size() * (placement_.anchorMax - placement_.anchorMin) : Vec2{0};
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return Vec2{0};
  const Vec2 fraction = placement_.anchorMin + (placement_.anchorMax - placement_.anchorMin) * Pivot();
  // Anchors count from the parent's corner, the result from its pivot: both anchors at 0, a parent
  // pivot of 0.5 and a width of 200 give -100.
  return (fraction - parent_->Pivot()) * parent_->Size();
}

void Node::Resolve() const {
  const Affine toParent = ToParent(placement_, LocalPosition());
  resolved_ = {AnchorSpan() + SizeDelta(), parent_ ? parent_->ToScreen() * toParent : toParent};
  stale_ = false;
}

// Below a stale node all are stale already, because a node resolves its parent first.
void Node::InvalidatePlace() {
  if (std::exchange(stale_, true)) return;
  for (const auto& child : children_) child->InvalidatePlace();
}

}  // namespace engine
