#pragma once

#include "engine/tween/tweens.h"
#include "game/prelude.h"

namespace ZtGame {

// The curve on which goods swing to a counter, from wherever the node is. `toPos` and `below`, which is how far
// from below it comes in, are in world units.
Tween SwingToCounter(Node& node, Vec2 toPos, float seconds, float below = 0.1f);

// Flies its node to a counter: a short drop, then a curve on which it takes the counter's size.
class ItemMoveCollector : public Component {
 public:
  // Positions are in world units. Answers the drop, which the caller may delay. The node stays where it arrives.
  Tween Open(float moveDownTime, float flyTime, Vec2 startPos, Vec2 toPos, Vec2 targtSize, Action onMoveComplete);

 private:
  Tween sequence_;
};

}  // namespace ZtGame
