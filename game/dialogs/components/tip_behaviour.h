#pragma once

#include "engine/input/pointer_event.h"
#include "engine/tween/tweens.h"
#include "game/prelude.h"

namespace ZtGame {

// A bubble that pops open and closes when the player touches elsewhere. It hides itself at its first frame.
class TipBehaviour : public Component {
 public:
  void Open();
  void Close();

  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void Pop();

  Tween sequence_;
};

// A clear overlay that closes the open tips at any touch and hands the touch on to the control below it.
class TipClickPenetrate : public Component, public IPressHandler {
 public:
  // A touch that reaches this node before any control is not handed on.
  Ref<Node> bubbleStopObj;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  Node* ControlBelow(Vec2 screenPoint) const;
};

}  // namespace ZtGame
