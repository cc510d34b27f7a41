#pragma once

#include <functional>

#include "engine/ui/list_view.h"
#include "game/prelude.h"

namespace ZtGame {

// Turns each drag on its node's list into a move of exactly one page. The list follows the pointer only during such a
// drag, so that nothing can leave it between two pages.
class ChallengeFlickSnap : public Component, public IDragHandler {
 public:
  // The number of pages.
  int MaxDataElements = 0;
  std::function<void(int dataIndex)> OnDragEndToNewCell;

  // Answers the page that it goes to, which is the nearest that exists.
  int JumpToDataIndex(int index);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { scroller = GetNode().Require<ListView>(); }

  Ref<ListView> scroller;
  Ease snapTweenType = Ease::OutQuad;
  float snapTweenTime = 0.2f;
  bool _isDragging = false;
  Vec2 _dragStartPosition{0};
  int _currentIndex = -1;
};

}  // namespace ZtGame
