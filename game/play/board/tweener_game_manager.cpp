/*
 * Builds scale tweens for tiles and the slot bar. The two one-shot sequences go back to the caller
 * and run its callback on completion, while the endless bar pulse is kept in a member so that a
 * later call can kill it.
 */
#include "game/play/board/tweener_game_manager.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace ZtGame {

void TweenerGameManager::Describe(Fields& fields) {
  fields("moveBottomType", moveBottomType);
  fields("flyToSlotAnimationCurve", flyToSlotAnimationCurve);
}

Tween TweenerGameManager::ReviveScaleAnimation(Node& node, Action callback, float baseScale) {
  constexpr float kStepSeconds = 0.04f;
  const Sequence squash(node);
  // The shapes go wide, normal, tall, normal in 0.16 s; the last equals baseScale, so the node
  // ends at its resting size.
  for (const Vec2 shape : {Vec2{1.1f, 0.9f}, Vec2{1}, Vec2{0.9f, 1.15f}, Vec2{1}}) {
    squash.Append(TweenScale(node, shape * baseScale, kStepSeconds));
  }
  return squash.OnComplete(std::move(callback));
}

Tween TweenerGameManager::DestroyScaleAnimation(Node& node, Action callback, float baseScale) {
  return Sequence(node)
      .Append(TweenScale(node, 1.15f * baseScale, 0.05f))
      .AppendInterval(0.05f)
      .Append(TweenScale(node, 0.33f * baseScale, 0.1f))
      .OnComplete(std::move(callback));
}

void TweenerGameManager::SlotScaleAnimation(Node& slotBar) {
  // Kills a pulse that is still running, so that a second call never leaves two sequences scaling
  // one bar.
  ResetSlotScale(slotBar);
  slotSequence_ = Sequence(this)
                      .Append(TweenScale(slotBar, 1.1f, 0.25f).SetEase(Ease::Linear).SetLoops(4, LoopMode::Yoyo))
                      .AppendInterval(2)
                      .SetLoops(kForever);
}

void TweenerGameManager::ResetSlotScale(Node& slotBar) {
  slotSequence_.Kill();
  slotBar.SetScale(1);
}

}  // namespace ZtGame
