/*
 * Runs an on/off switch: a click flips isOn and the images at once, while the knob slides over and
 * reports the change when it arrives.
 */
#include "framework/ui/components/setting_slider.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/class_extension.h"

namespace ZtFramework {
namespace {

constexpr float kSlideTime = 0.083f;
constexpr float kOvershootTime = 0.0332f;

}  // namespace

void SettingSlider::OnCreate() {
  slideBlock_ = GetNode().At("SlideBlock");
  onImg_ = GetNode().At("Right");
  offImg_ = GetNode().At("Close");
  GetNode().At<Button>("Button").onClick.Connect(this, &SettingSlider::OnButtonClick);
}

void SettingSlider::OnFirstFrame() {
  RestKnob();
  ShowState();
}

void SettingSlider::OnButtonClick() {
  GameAudioManager::Instance().PlayCommonClick();
  // The old value picks the move, so the flip comes after it. It must precede the end of the
  // slide, because RestKnob places the knob by isOn.
  isOn ? MoveToOffAnimation() : MoveToOnAnimation();
  isOn = !isOn;
  ShowState();
}

// The earlier slide is finished before a new one starts. Switching on runs the knob to 36.3, past
// it to 57 and back to 36.3, in 0.083 + 0.0332 + 0.083 = 0.1992 s.
void SettingSlider::MoveKnob(float rest, float overshoot) {
  sequence_.Complete();
  sequence_ = Sequence(this)
                  .Append(TweenMoveX(slideBlock_, Space::Local, rest, kSlideTime))
                  .Append(TweenMoveX(slideBlock_, Space::Local, overshoot, kOvershootTime))
                  .Append(TweenMoveX(slideBlock_, Space::Local, rest, kSlideTime))
                  .OnComplete([this] { OnSlideMoveCompleted(); });
}

void SettingSlider::OnSlideMoveCompleted() {
  RestKnob();
  ClassExtension::SafeInvoke(onValueChanged);
}

void SettingSlider::RestKnob() { slideBlock_->SetLocalPosition({isOn ? onPositionX_ : offPositionX_, positionY_}); }

void SettingSlider::ShowState() {
  onImg_->SetActive(isOn);
  offImg_->SetActive(!isOn);
}

void SettingSlider::Describe(Fields& fields) {
  fields("isOn", isOn);
  fields("offExtraX", offExtraPositionX_);
  fields("offX", offPositionX_);
  fields("onExtraX", onExtraPositionX_);
  fields("onX", onPositionX_);
  fields("y", positionY_);
}

}  // namespace ZtFramework
