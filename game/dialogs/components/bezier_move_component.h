#pragma once

#include "engine/tween/tweens.h"
#include "game/prelude.h"

namespace ZtGame {

// Moves its node along an arc.
class BezierMoveComponent : public Component {
 public:
  // Between two world positions, in a second.
  Tween Move(Vec2 start, Vec2 end);

  // The point that lies `share` of the way from start to end, and as far again to one side, drawn at random.
  // A share of 0 is drawn too.
  static Vec2 ControlPoint(Vec2 start, Vec2 end, float share = 0);
  // The same, always to the right of the way.
  static Vec2 ClockwiseControlPoint(Vec2 start, Vec2 end, float share = 0);
};

}  // namespace ZtGame
