/*
 * Parks each active row's content off to the right, then slides it in with a delay that grows by
 * one beat per row.
 */
#include "game/dialogs/components/list_come_in.h"

namespace ZtGame {
namespace {

constexpr float kBeat = 3 * 0.0166f;
constexpr float kOvershoot = 36;

}  // namespace

void ListComeInItem::ListItemStartOut() { GetNode().At("Content").SetLocalPosition({kDesignSize.x, 0}); }

void ListComeInItem::ListItemComeIn(float delay) {
  // A slide lasts 1 + 2 + 2 + 2 = 7 beats, about 0.35 seconds, and swings 36 past its place before
  // settling.
  const auto slide = [this](float x, float beats) {
    return TweenMoveX(GetNode().At("Content"), Space::Local, x, beats * kBeat);
  };
  sequence_.Kill();
  sequence_ = Sequence(this)
                  .AppendInterval(delay)
                  .Append(slide(kDesignSize.x / 2, 1))
                  .Append(slide(kOvershoot, 2))
                  .Append(slide(-kOvershoot, 2))
                  .Append(slide(0, 2));
}

void ListComeInAnimation::OnFirstFrame() {
  float delay = 0;
  for (ListComeInItem* row : GetNode().GetAllInChildren<ListComeInItem>()) {
    // Skipped rows add no delay, so they leave no gap in the rhythm.
    if (!row->GetNode().IsActiveInHierarchy()) continue;
    row->ListItemStartOut();
    row->ListItemComeIn(delay);
    delay += kBeat;
  }
}

}  // namespace ZtGame
