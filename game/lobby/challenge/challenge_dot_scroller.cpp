/*
 * Shows page dots as a list and scrolls to the selected one. SetData comes first, as it sets the
 * count that SetCurrentDot checks against. A selection turns the old dot off, moves the row, and
 * lights the new dot only when the move ends.
 */
#include "game/lobby/challenge/challenge_dot_scroller.h"

#include <algorithm>

#include "engine/draw/image.h"

namespace ZtGame {
namespace {

constexpr float kDotWidth = 33;
constexpr float kScrollSeconds = 0.3f;

}  // namespace

void ChallengeDotItem::SetSelected(bool selected) {
  GetNode().At<Image>("Dot").SetSprite(selected ? "Challenge_List_002" : "Challenge_List_001");
}

void ChallengeDotScroller::SetData(int dotNumber) {
  _dotNumber = dotNumber;
  // With no dot selected, the next SetCurrentDot(0) isn't dropped as a repeat.
  _currentSelected = -1;
  _moveTween.Kill();
  // Five dots in a row 330 wide leave 330 - 165 = 165, so 82.5 at each end; an overfull row gets
  // no padding.
  const float spare = GetNode().Size().x - kDotWidth * static_cast<float>(dotNumber);
  _scroller->paddingStart = _scroller->paddingEnd = std::max(spare / 2, 0.0f);
  _scroller->SetSource(*this);
  _scroller->Reload();
}

void ChallengeDotScroller::SetCurrentDot(int dotIndex) {
  if (dotIndex == _currentSelected || dotIndex < 0 || dotIndex >= _dotNumber) return;
  DrawDot(std::exchange(_currentSelected, dotIndex), false);
  // Left running, the old move would light its own dot at the end.
  _moveTween.Kill();
  const float target = _scroller->OffsetOf(dotIndex) + kDotWidth - GetNode().Size().x / 2;
  const auto scroll = [this](float offset) { _scroller->SetOffset(offset); };
  _moveTween = TweenValue(this, _scroller->Offset(), target, kScrollSeconds, scroll).OnComplete([this, dotIndex] {
    DrawDot(dotIndex, true);
  });
}

void ChallengeDotScroller::DrawDot(int index, bool selected) {
  if (Node* dot = _scroller->CellAt(index)) dot->Require<ChallengeDotItem>().SetSelected(selected);
}

float ChallengeDotScroller::GetCellViewSize(int /*index*/) { return kDotWidth; }

Node& ChallengeDotScroller::GetCellView(ListView& list, int index) {
  Node& dot = list.TakeCell("ChallengeDot");
  dot.SetName("ChallengeDot_" + std::to_string(index));
  // A dot that scrolls into view during the move stays dark until OnComplete.
  dot.Require<ChallengeDotItem>().SetSelected(index == _currentSelected && !_moveTween.IsActive());
  return dot;
}

}  // namespace ZtGame
