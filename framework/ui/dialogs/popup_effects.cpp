/*
 * Plays a dialog's opening and closing motion as tween sequences. `Enter` and `Exit` pass the
 * caller's callback to a virtual play method, which runs it at once or queues it as the sequence's
 * last step, after the visible motion. `Init` has to come before `Enter`, since the entry
 * animations use the stored content node without a check. An effect keeps one sequence, and
 * `Restart` finishes it before a new one is built.
 */
#include "framework/ui/dialogs/popup_effects.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "framework/ui/class_extension.h"

namespace ZtFramework {
namespace {

constexpr float kPopScale = 1.05f;
// A pop takes this twice, up and back, so about 0.2 seconds.
constexpr float kPopHalfTime = 0.0996f;
constexpr float kExitPause = 0.0498f;
constexpr float kOffScreenY = 1200;
constexpr float kBackgroundAlpha = 0.7f;

}  // namespace

void PopupEffectBase::Init(Ref<Image> imageBg, Ref<Node> winContent, Ref<CanvasGroup> canvasGroup) {
  imageBg_ = std::move(imageBg);
  winContent_ = std::move(winContent);
  canvasGroup_ = std::move(canvasGroup);
}

void PopupEffectBase::Enter(Action onEnter) {
  PlayEnterAnimation(std::move(onEnter));
  // Set after the play call, so a callback that runs inside it, as in the base effect, still sees
  // `IsEntered` false.
  isEntered_ = true;
}

void PopupEffectBase::Exit(Action onExit) {
  isEntered_ ? PlayExitAnimation(std::move(onExit)) : ClassExtension::SafeInvoke(onExit);
}

void PopupEffectBase::PlayEnterAnimation(Action onEnter) { ClassExtension::SafeInvoke(onEnter); }
void PopupEffectBase::PlayExitAnimation(Action onExit) { ClassExtension::SafeInvoke(onExit); }

Sequence PopupEffectBase::Restart() {
  // An exit during the entry thus first brings the content to its resting state and runs
  // `onEnter`; only then are the exit steps added.
  sequence_.Complete();
  return sequence_ = Sequence(this);
}

void PopupEffectBase::HideBackground() {
  if (imageBg_) imageBg_->GetNode().SetActive(false);
}

void Popup1DefaultInOutEffect::PlayEnterAnimation(Action onEnter) {
  Restart()
      .Append(TweenScale(winContent_, kPopScale, kPopHalfTime))
      .Append(TweenScale(winContent_, 1, kPopHalfTime))
      .AppendCall(std::move(onEnter));
  winContent_->SetScale(1);
}

void Popup1DefaultInOutEffect::PlayExitAnimation(Action onExit) {
  // The content vanishes at once through the last line, while the background stays for the pause
  // of about 0.05 seconds and goes just before the callback.
  Restart().AppendInterval(kExitPause).AppendCall([this] { HideBackground(); }).AppendCall(std::move(onExit));
  if (winContent_) winContent_->SetActive(false);
}

void PopupWithSelfBackInOutEffect::PlayEnterAnimation(Action onEnter) {
  HideBackground();
  Popup1DefaultInOutEffect::PlayEnterAnimation(std::move(onEnter));
}

Tween Popup2DefaultInOutEffect::Slide(float y, float seconds) const {
  return TweenMoveY(winContent_, Space::Local, y, seconds).SetEase(Ease::Linear);
}

void Popup2DefaultInOutEffect::PlayEnterAnimation(Action onEnter) {
  // With the defaults of 45 and 120, y runs from 1200 to 45, 15, 45, 51 and back to 45 in 0.4
  // seconds.
  Restart()
      .Append(Slide(endPosY, 0.1f))
      .Append(Slide(endPosY - 0.25f * tempFloat, 0.05f))
      .Append(Slide(endPosY, 0.1f))
      .Append(Slide(endPosY + 0.05f * tempFloat, 0.05f))
      .Append(Slide(endPosY, 0.1f))
      .AppendCall(std::move(onEnter));
  // Has to follow `Restart`: finishing an earlier exit there leaves the content at -1200, which
  // this overrides.
  winContent_->SetLocalPosition({0, kOffScreenY});
  if (bool_imageFade && imageBg_) {
    imageBg_->SetAlpha(0);
    // A tween of its own beside the sequence, so `Restart` does not complete it.
    TweenAlpha(imageBg_, kBackgroundAlpha, 0.05f);
  }
}

void Popup2DefaultInOutEffect::PlayExitAnimation(Action onExit) {
  // With the defaults the content first lifts from 45 to 105, then drops to -1200.
  Restart()
      .Append(Slide(endPosY + 0.5f * tempFloat, 0.1f))
      .Append(Slide(-kOffScreenY, 0.15f).OnComplete([this] {
        winContent_->SetActive(false);
        if (bool_hideImageBg) HideBackground();
      }))
      .AppendInterval(kExitPause)
      .AppendCall(std::move(onExit));
}

void Popup2DefaultInOutEffect::Describe(Fields& fields) {
  fields("imageFade", bool_imageFade);
  fields("hideImageBg", bool_hideImageBg);
  fields("endPosY", endPosY);
  fields("bounce", tempFloat);
}

}  // namespace ZtFramework
