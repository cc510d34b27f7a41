#pragma once

#include "engine/ui/list_view.h"
#include "game/prelude.h"

namespace ZtGame {

// One dot of a ChallengeDotScroller.
class ChallengeDotItem : public Component {
 public:
  void SetSelected(bool selected);
};

// A row of page dots that scrolls to keep the selected one in the middle. Its node carries the list.
class ChallengeDotScroller : public Component, public IListSource {
 public:
  void SetData(int dotNumber);
  // The dot lights up when the row has come to it.
  void SetCurrentDot(int dotIndex);

  int GetNumberOfCells() override { return _dotNumber; }
  float GetCellViewSize(int index) override;
  Node& GetCellView(ListView& list, int index) override;

 private:
  void OnCreate() override { _scroller = GetNode().Require<ListView>(); }
  void DrawDot(int index, bool selected);

  int _dotNumber = 0;
  int _currentSelected = -1;
  Ref<ListView> _scroller;
  Tween _moveTween;
};

}  // namespace ZtGame
