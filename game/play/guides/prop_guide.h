#pragma once

#include "game/play/guides/guide_root_base.h"

namespace ZtGame {

class GameWindow;

// Introduces a prop with a bubble over the slot bar and an arrow over its button. No level starts it.
class PropGuide : public GuideRootBase {
 public:
  enum class Prop { Hourglass, Wand, Glove, Dice };

  void InitPage(const GameWindow& window, Prop prop, Node& button);

 private:
  void OnClick() override;
  void OnHidden() override { Unhighlight(*button_); }

  Ref<Node> button_;
};

// The same for the hourglass, which is the first of the bar.
class PropUndoGuide : public PropGuide {
 public:
  void InitPage(const GameWindow& window);
};

}  // namespace ZtGame
