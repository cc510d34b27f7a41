/*
 * Gives buttons and images their press feedback: a jump in scale on the way down, a short tween
 * back on release, and a click sound. The button also records the colours of its graphics at
 * creation, and both greying and fading work from that list.
 */
#include "framework/ui/components/zt_custom_button.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/audio/game_vibrator_manager.h"
#include "framework/ui/class_extension.h"

namespace ZtFramework {
namespace {

constexpr float kButtonPressScale = 1.1f;
constexpr float kImagePressScale = 0.9f;
constexpr float kReleaseTime = 0.0166f;

}  // namespace

void ZtCustomButton::OnCreate() {
  // Before the base adds its invisible catcher, which must stay invisible.
  for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>())
    orginalColors_.push_back({graphic, graphic->GetColor()});
  Button::OnCreate();
  artScale_ = GetNode().Scale();
}

void ZtCustomButton::SetInteractable(bool interactable) {
  Button::SetInteractable(interactable);
  for (const auto& [graphic, color] : orginalColors_) {
    // A graphic with zero alpha keeps its own colour, since the press colour could make it
    // visible. Switching on again restores the recorded colours, alpha included, whatever
    // SetTransparency has set.
    if (graphic) graphic->SetColor(interactable || color.a == 0 ? color : pressColor_);
  }
}

void ZtCustomButton::SetTransparency(float alpha) {
  for (const Look& look : orginalColors_) ClassExtension::SetAlpha(look.graphic, alpha);
}

Tween ZtCustomButton::DoTransparency(float alpha, float seconds) {
  Sequence fade(this);
  for (const Look& look : orginalColors_) fade.Join(TweenAlpha(look.graphic, alpha, seconds));
  return fade;
}

void ZtCustomButton::OnPointerDown(const PointerEvent&) {
  // Scaling starts from the recorded scale, not the current one, so quick presses do not add up: 1
  // goes to 1.1, not on to 1.21.
  if (IsInteractable()) GetNode().SetScale(artScale_ * kButtonPressScale);
}

// Does not ask whether the button is interactable, so one that is switched off during a press
// still returns to its size.
void ZtCustomButton::Release() {
  tween_.Complete();
  tween_ = TweenScale(GetNode(), artScale_, kReleaseTime).TieTo(this);
}

void ZtCustomButton::OnPointerClick(const PointerEvent& event) {
  Button::OnPointerClick(event);
  if (bool_isPlaySound) GameAudioManager::Instance().PlayCommonClick();
  GameVibratorManager::Instance().OnVibrateForClick();
}

void ZtCustomButton::Describe(Fields& fields) {
  Button::Describe(fields);
  fields("sound", bool_isPlaySound);
  fields("pressColor", pressColor_);
}

void ZtCustomImage::OnPointerDown(const PointerEvent&) { GetNode().SetScale(kImagePressScale); }

void ZtCustomImage::OnPointerUp(const PointerEvent&) {
  tween_.Complete();
  tween_ = TweenScale(GetNode(), 1, kReleaseTime).TieTo(this);
}

void ZtCustomImage::OnPointerClick(const PointerEvent&) {
  GameAudioManager::Instance().PlayCommonClick();
  ClassExtension::SafeInvoke(OnClickAction);
}

}  // namespace ZtFramework
