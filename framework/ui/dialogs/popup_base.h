#pragma once

#include <string>
#include <variant>

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/task/task.h"
#include "framework/ui/dialogs/popup_data.h"

namespace ZtFramework {

// Base of every dialog. It sits on the root of a template that has "Canvas" and "Canvas/ImageBg".
//
// The order of a dialog's life is `OnCreate`, `SetPopupData`, `Open` (again whenever it is uncovered), `Close`,
// `OnDestroyed`, `OnTeardown`. One that is cleaned away gets only the last of these.
class PopupBase : public Component {
 public:
  // A dialog redeclares these to name the record that `PopupMgr` takes for it and the one it answers with.
  using PopupData = IPopupData;
  using Result = std::monostate;

  std::string Name;
  // Handed to `Close` when the close button or the background closes the dialog.
  Action OnCloseClickAndDestroyedAction;

  // Both are read at creation, so change them in the constructor; `SupportClose` is read again at each request.
  virtual bool SupportClose() const { return supportClose_; }
  virtual void SetSupportClose(bool support) { supportClose_ = support; }
  virtual bool BackGroundSupportClose() const { return backGroundSupportClose_; }
  virtual void SetBackGroundSupportClose(bool support) { backGroundSupportClose_ = support; }

  virtual void SetSortingOrder(int order);
  virtual void SetPopupData(const IPopupData& data) { Data = data; }
  PopupGrade GetPopupGrade() const { return grade_; }
  void SetPopupGrade(PopupGrade grade) { grade_ = grade; }

  virtual void Open(bool reOpen);
  // Fails unless overridden. The usual override is `return WaitUntilGone();`.
  virtual Task<IDialogResult> WaitOpen();
  virtual void HideDialogContentBecauseCover() {}

  // Only the first call counts. The action runs only if the dialog's `OnDestroyed` runs it.
  virtual void Close(Action onDestroyedAction = nullptr);
  bool IsClosing() const { return isCloseing_; }
  virtual void OnCloseClick();
  void OnBackKeyEnter() { OnCloseClick(); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  virtual void OnOpenStart(bool reOpen) = 0;
  virtual void OnOpenEnd(bool /*reOpen*/) {}
  virtual void OnDestroyed(Action onDestroyedAction) = 0;
  // Destroys the dialog at the end of the frame and calls `OnDestroyed`.
  virtual void PopupEffectExitEnd(Action onDestroyedAction);

  // Ends in the frame after the dialog has gone, however it went, with the last `SetResult`.
  // A coroutine of the dialog cannot do that, since it ends with the dialog.
  Task<IDialogResult> WaitUntilGone() const;
  void SetResult(IDialogResult result) { *result_ = std::move(result); }

  // Takes the dialog off its stack. False when it is closing already.
  bool BeginClose();
  void OverrideCanvasSorting();

  IPopupData Data;
  Ref<Canvas> canvas_;
  Ref<Image> imageBg_;

 private:
  std::shared_ptr<IDialogResult> result_ = std::make_shared<IDialogResult>();
  PopupGrade grade_ = PopupGrade::One;
  bool supportClose_ = true;
  bool backGroundSupportClose_ = true;
  bool isCloseing_ = false;
};

// A full-screen dialog with no effect, close button or background close. Its canvas is on its root or on "Canvas".
class Popup4Base : public PopupBase {
 protected:
  void OnCreate() override;
  void OnOpenStart(bool) override {}
  void OnDestroyed(Action) override {}
};

}  // namespace ZtFramework
