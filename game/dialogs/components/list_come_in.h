#pragma once

#include "engine/tween/tweens.h"
#include "game/prelude.h"

namespace ZtGame {

// A row whose child "Content" slides in from the right.
class ListComeInItem : public Component {
 public:
  void ListItemStartOut();
  void ListItemComeIn(float delay);

 private:
  Tween sequence_;
};

// Slides the active rows below it in, one after another, when the list is first shown.
class ListComeInAnimation : public Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace ZtGame
