#pragma once

#include "framework/ui/components/zt_custom_button.h"
#include "framework/ui/dialogs/popup_base.h"
#include "framework/ui/dialogs/popup_effects.h"

namespace ZtFramework {

// What the dialogs with an effect share: the content node "Canvas/Dialog", which is hidden while the dialog is
// covered, and its optional "CloseButton".
class FramedPopup : public PopupBase {
 public:
  void Open(bool reOpen) override;
  void Close(Action onDestroyedAction = nullptr) override;
  void HideDialogContentBecauseCover() override { ShowContent(false); }

 protected:
  void OnCreate() override;
  void OnQuit() override { applicationExit_ = true; }
  void UseEffect(PopupEffectBase& effect);
  void ShowContent(bool shown);

  Ref<Node> content_;
  Ref<CanvasGroup> canvasGroup_;
  Ref<ZtCustomButton> closeButton_;
  Ref<PopupEffectBase> popupEffectBase_;
  bool applicationExit_ = false;
};

// A dialog that pops in.
class Popup1Base : public FramedPopup {
 protected:
  void OnCreate() override;
  virtual void InitDialogEffect();
};

// A dialog that slides in from above and out downwards. Its close button ignores `SupportClose`.
class Popup2Base : public FramedPopup {
 public:
  bool bool_playOpenAnimation = true;

  void Open(bool reOpen) override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnTeardown() override;

 private:
  void CloseClick() { Close(); }
};

// The usual base: a dialog that pops in and has nothing it must override.
class Popup3Base : public Popup1Base {
 protected:
  void OnOpenStart(bool) override {}
  void OnDestroyed(Action) override {}
};

}  // namespace ZtFramework
