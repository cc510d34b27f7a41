#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace ZtFramework {

// An on/off switch made of the children "SlideBlock" (the knob), "Right" (shown while on), "Close" (shown while off)
// and "Button".
class SettingSlider : public Component {
 public:
  // The owner sets it before the first frame.
  bool isOn = false;
  // Called when the knob has come to rest after a click.
  Action onValueChanged;

  void OnButtonClick();
  void MoveToOnAnimation() { MoveKnob(onPositionX_, onExtraPositionX_); }
  void MoveToOffAnimation() { MoveKnob(offPositionX_, offExtraPositionX_); }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void MoveKnob(float rest, float overshoot);
  void OnSlideMoveCompleted();
  void RestKnob();
  void ShowState();

  float offExtraPositionX_ = -57;
  float offPositionX_ = -36.3f;
  float onExtraPositionX_ = 57;
  float onPositionX_ = 36.3f;
  float positionY_ = 1;
  Tween sequence_;
  Ref<Node> slideBlock_;
  Ref<Node> onImg_;
  Ref<Node> offImg_;
};

}  // namespace ZtFramework
