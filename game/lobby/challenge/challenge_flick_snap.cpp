/*
 * Steps a list page by page: a drag's start notes the page and opens the list to the pointer, its
 * end closes the list, jumps to the neighbour and reports it.
 */
#include "game/lobby/challenge/challenge_flick_snap.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace ZtGame {

int ChallengeFlickSnap::JumpToDataIndex(int index) {
  // Of 5 pages, 7 becomes 4 and -2 becomes 0; without pages the answer is still 0.
  const int page = std::max(std::min(index, MaxDataElements - 1), 0);
  scroller->JumpTo(page, snapTweenTime, snapTweenType);
  return page;
}

void ChallengeFlickSnap::OnBeginDrag(const PointerEvent& event) {
  if (scroller->IsJumping()) return;
  _isDragging = true;
  _dragStartPosition = event.pressPosition;
  _currentIndex = scroller->LastVisibleIndex();
  scroller->interactable = true;
  scroller->OnBeginDrag(event);
}

void ChallengeFlickSnap::OnEndDrag(const PointerEvent& event) {
  // A drag that began during a jump was refused, so its end is dropped as well.
  if (!std::exchange(_isDragging, false)) return;
  scroller->interactable = false;
  const float distance = event.position.x - _dragStartPosition.x;
  if (distance == 0) return scroller->SetOffset(scroller->OffsetOf(_currentIndex));

  // Dragging to the left brings the next page.
  const int target = _currentIndex + (distance < 0 ? 1 : -1);
  if (target < 0) return;  // The list springs back by itself.
  const int page = JumpToDataIndex(target);
  if (OnDragEndToNewCell) OnDragEndToNewCell(page);
}

void ChallengeFlickSnap::Describe(Fields& fields) {
  fields("snapTweenType", snapTweenType);
  fields("snapTweenTime", snapTweenTime);
}

}  // namespace ZtGame
