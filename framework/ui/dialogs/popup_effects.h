#pragma once

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace ZtFramework {

// Animates a dialog's content as it opens and closes. This base has no animation and calls back at once.
class PopupEffectBase : public Component {
 public:
  virtual void Init(Ref<Image> imageBg, Ref<Node> winContent, Ref<CanvasGroup> canvasGroup);
  void Enter(Action onEnter);
  // Calls back at once when there never was an entry.
  void Exit(Action onExit);
  bool IsEntered() const { return isEntered_; }

 protected:
  virtual void PlayEnterAnimation(Action onEnter);
  virtual void PlayExitAnimation(Action onExit);

  // Completes the running sequence, callbacks included, and starts an empty one.
  Sequence Restart();
  void HideBackground();

  Ref<Image> imageBg_;
  Ref<Node> winContent_;
  Ref<CanvasGroup> canvasGroup_;

 private:
  Sequence sequence_;
  bool isEntered_ = false;
};

// The short scale pop of ordinary dialogs.
class Popup1DefaultInOutEffect : public PopupEffectBase {
 protected:
  void PlayEnterAnimation(Action onEnter) override;
  void PlayExitAnimation(Action onExit) override;
};

// The same pop for a dialog that draws its own background; put it on the template's root.
class PopupWithSelfBackInOutEffect : public Popup1DefaultInOutEffect {
 protected:
  void PlayEnterAnimation(Action onEnter) override;
};

// A slide in from above with a bounce, and out downwards.
class Popup2DefaultInOutEffect : public PopupEffectBase {
 public:
  bool bool_imageFade = true;
  bool bool_hideImageBg = true;
  // Where the content rests.
  float endPosY = 45;
  // The size of the bounce.
  float tempFloat = 120;

  void Describe(Fields& fields) override;

 protected:
  void PlayEnterAnimation(Action onEnter) override;
  void PlayExitAnimation(Action onExit) override;

 private:
  Tween Slide(float y, float seconds) const;
};

}  // namespace ZtFramework
