/*
 * Builds paths as lists of points with the distance walked up to each, and finds a point by its
 * share of the whole length. The builders go through Add, which keeps the two lists equally long.
 * CatmullRom turns each stretch between two knots into a cubic Bezier curve.
 */
#include "engine/tween/polyline.h"

namespace engine {
namespace {

constexpr int kPiecesPerCurve = 24;

float FractionOf(int piece) { return static_cast<float>(piece) / kPiecesPerCurve; }

}  // namespace

Polyline Polyline::Straight(std::span<const Vec2> points) {
  Polyline line;
  for (const Vec2 point : points) line.Add(point);
  return line;
}

Polyline Polyline::CatmullRom(std::span<const Vec2> points) {
  const std::vector<Vec2> knots = Straight(points).points_;
  Polyline line;
  for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
    const Vec2 before = knots[i == 0 ? 0 : i - 1];
    const Vec2 after = knots[std::min(i + 2, knots.size() - 1)];
    // The tangent at a knot is half the way between its neighbours, and a cubic's inner control
    // point lies a third of the tangent away, hence the sixth.
    const Vec2 controls[] = {knots[i], knots[i] + (knots[i + 1] - before) / 6.0f,
                             knots[i + 1] - (after - knots[i]) / 6.0f, knots[i + 1]};
    for (const Vec2 point : Bezier(controls).points_) line.Add(point);
  }
  line.Add(knots.back());
  return line;
}

Polyline Polyline::Bezier(std::span<const Vec2> controls) {
  Polyline line;
  std::vector<Vec2> blend;
  for (int piece = 0; piece <= kPiecesPerCurve; ++piece) {
    blend.assign(controls.begin(), controls.end());
    // Neighbours are blended in place until one point is left: 0, 10, 20 become 5, 15 halfway, and
    // then 10.
    for (std::size_t count = blend.size() - 1; count > 0; --count) {
      for (std::size_t i = 0; i < count; ++i) blend[i] = Lerp(blend[i], blend[i + 1], FractionOf(piece));
    }
    line.Add(blend.front());
  }
  return line;
}

void Polyline::Add(Vec2 point) {
  if (!points_.empty() && point == points_.back()) return;
  distances_.push_back(points_.empty() ? 0 : distances_.back() + glm::distance(points_.back(), point));
  points_.push_back(point);
}

Vec2 Polyline::At(float fraction) const {
  const float distance = std::max(fraction, 0.0f) * distances_.back();
  // The first point strictly beyond the distance, so the divisor below is above zero. From
  // fraction 1 on there is none.
  const std::size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  if (next == points_.size()) return points_.back();
  const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
  return Lerp(points_[next - 1], points_[next], t);
}

}  // namespace engine
