/*
 * Turns a quadratic Bezier curve into a list of points and lets a path tween run straight from one
 * to the next.
 */
#include "game/dialogs/components/bezier_move_component.h"

#include "engine/core/random.h"

namespace ZtGame {
namespace {

constexpr int kPathPoints = 15;
constexpr float kTravelSeconds = 1;

// `side` is 1 for the left of the way and -1 for its right.
Vec2 Aside(Vec2 start, Vec2 end, float share, float side) {
  // Turning the partial way by 90 degrees gives the sideways offset. From (0, 0) to (10, 0) with
  // share 0.5 and side 1, along is (5, 0) and the result (5, 5).
  const Vec2 along = (end - start) * (share != 0 ? share : Random::Cosmetic().Range(0.3f, 0.6f));
  return start + along + Vec2{-along.y, along.x} * side;
}

}  // namespace

Tween BezierMoveComponent::Move(Vec2 start, Vec2 end) {
  const Vec2 control = ControlPoint(start, end);
  std::vector<Vec2> path;
  for (int i = 1; i < kPathPoints; ++i) {
    // Runs from 1/14 to exactly 1, so the path ends on the target. The start is left out because
    // the node is placed there below.
    const float t = static_cast<float>(i) / (kPathPoints - 1);
    path.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
  }
  GetNode().SetWorldPosition(start);
  return TweenPath(GetNode(), Space::World, std::move(path), kTravelSeconds, PathShape::Straight);
}

Vec2 BezierMoveComponent::ControlPoint(Vec2 start, Vec2 end, float share) {
  return Aside(start, end, share, Random::Cosmetic().Range(0, 100) <= 50 ? 1 : -1);
}

Vec2 BezierMoveComponent::ClockwiseControlPoint(Vec2 start, Vec2 end, float share) {
  return Aside(start, end, share, -1);
}

}  // namespace ZtGame
