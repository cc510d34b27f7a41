/*
 * Flies a node to a counter in two stages, a drop and then a curve with a resize, the second built
 * only when the first completes.
 */
#include "game/dialogs/animation/item_move_collector.h"

namespace ZtGame {

Tween SwingToCounter(Node& node, Vec2 toPos, float seconds, float below) {
  return TweenBezier(node, Space::World, node.WorldPosition() - Vec2{0.5f, 0}, toPos - Vec2{0, below}, toPos, seconds)
      .SetEase(Ease::InCubic);
}

Tween ItemMoveCollector::Open(float moveDownTime, float flyTime, Vec2 startPos, Vec2 toPos, Vec2 targtSize,
                              Action onMoveComplete) {
  Node& node = GetNode();
  node.SetActive(true);
  sequence_.Kill();
  // The curve bends from the node's position at the moment it is built, so it can't be made before
  // the drop ends.
  sequence_ = TweenMoveY(node, Space::World, startPos.y - 0.1f, moveDownTime).OnComplete([=, this, &node] {
    sequence_ = Sequence(node)
                    .Append(SwingToCounter(node, toPos, flyTime))
                    .Join(TweenSize(node, targtSize, flyTime))
                    .OnComplete(onMoveComplete);
  });
  return sequence_;
}

}  // namespace ZtGame
