/*
 * Carries a dialog through its life: set up the canvas and background, open, and close once.
 * Closing passes through BeginClose, which tells the manager, and then PopupEffectExitEnd, which
 * destroys the node; WaitUntilGone finishes after that with the stored result.
 */
#include "framework/ui/dialogs/popup_base.h"

#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "engine/ui/button.h"
#include "framework/ui/dialogs/popup_mgr.h"

namespace ZtFramework {
namespace {

// Shares ownership of the result instead of reaching it through the dialog, because it is read
// after the dialog is gone.
Task<IDialogResult> ResultOnceGone(Ref<const PopupBase> dialog, std::shared_ptr<IDialogResult> result) {
  co_await WaitUntil([dialog] { return !dialog; });
  co_return *result;
}

}  // namespace

void PopupBase::OnCreate() {
  canvas_ = GetNode().Find<Canvas>("Canvas");
  OverrideCanvasSorting();
  imageBg_ = GetNode().Find<Image>("Canvas/ImageBg");
  if (imageBg_ && BackGroundSupportClose()) {
    // A click on the background still has to pass SupportClose in OnCloseClick.
    imageBg_->GetNode().GetOrAdd<Button>().onClick.Connect(this, &PopupBase::OnCloseClick);
  }
}

void PopupBase::OverrideCanvasSorting() {
  for (Canvas* canvas : GetNode().GetAllInChildren<Canvas>()) {
    if (canvas->GetNode().IsActiveInHierarchy()) canvas->SetOverrideSorting(true);
  }
}

void PopupBase::SetSortingOrder(int order) {
  if (!canvas_) return;
  canvas_->SetOverrideSorting(true);
  canvas_->SetSortingOrder(order);
}

void PopupBase::Open(bool reOpen) {
  OnOpenStart(reOpen);
  OnOpenEnd(reOpen);
}

Task<IDialogResult> PopupBase::WaitOpen() {
  const CompletionSource<IDialogResult> failure;
  failure.SetError(std::make_exception_ptr(std::logic_error(TypeName(typeid(*this)) + " does not implement WaitOpen")));
  return failure.GetTask();
}

Task<IDialogResult> PopupBase::WaitUntilGone() const { return ResultOnceGone(this, result_); }

bool PopupBase::BeginClose() {
  // The flag is set by the first call, so a second Close gets false and neither tells the manager
  // nor destroys the node again.
  if (std::exchange(isCloseing_, true)) return false;
  if (PopupMgr* manager = PopupMgr::Existing()) manager->Close(*this);
  return true;
}

void PopupBase::Close(Action onDestroyedAction) {
  if (BeginClose()) PopupEffectExitEnd(std::move(onDestroyedAction));
}

void PopupBase::PopupEffectExitEnd(Action onDestroyedAction) {
  GetNode().Destroy();
  OnDestroyed(std::move(onDestroyedAction));
}

void PopupBase::OnCloseClick() {
  if (SupportClose()) Close(OnCloseClickAndDestroyedAction);
}

void PopupBase::Describe(Fields& fields) { fields.Method("OnCloseClick", this, &PopupBase::OnCloseClick); }

// Does not run the base version, so no background is looked up here. A canvas on the node itself
// is preferred to the child.
void Popup4Base::OnCreate() {
  canvas_ = GetNode().Get<Canvas>();
  if (!canvas_) canvas_ = GetNode().Find<Canvas>("Canvas");
  if (canvas_) OverrideCanvasSorting();
}

}  // namespace ZtFramework
