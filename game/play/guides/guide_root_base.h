#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

// Seconds that a speech bubble stays before a touch may close it, and that it then takes to go.
inline constexpr float kBubbleReadingTime = 1;
inline constexpr float kBubbleLeavingTime = 0.7f;

// Grows a speech bubble from small, or shrinks it away. Its node has an animator with the clips of "guides".
void ShowBubble(Node& bubble);
void HideBubble(Node& bubble);

// Draws a node at a sorting order of its own, above a tutorial's shade, until it is lowered again.
void Highlight(Node& node, int sortingOrder);
void Unhighlight(Node& node);

// A tutorial on the screen. Any touch closes it once it has been up for long enough to be read.
class GuideRootBase : public Component {
 public:
  // Runs once, when the tutorial has gone.
  Action onGuideComplete;

 protected:
  void AllowClosingAfter(float seconds);
  // Lets the bubble go and then hides the tutorial.
  void Dismiss(Node& bubble);
  // A touch has come that closes the tutorial.
  virtual void OnClick() = 0;
  // The tutorial has been hidden; the completion action follows.
  virtual void OnHidden() {}
  void OnFrame() override;

  // A touch may now close the tutorial.
  bool isClick = false;
};

}  // namespace ZtGame
