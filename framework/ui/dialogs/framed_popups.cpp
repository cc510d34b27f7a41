/*
 * Builds the dialogs that enter and leave with an effect. The OnCreate of a subclass first runs
 * the base one, which finds the content, and then hands an effect to UseEffect. Open and Close use
 * that effect without a check, so it must be set by then.
 */
#include "framework/ui/dialogs/framed_popups.h"

#include "engine/scene/fields.h"
#include "framework/ads/ad_mgr.h"

namespace ZtFramework {

void FramedPopup::OnCreate() {
  PopupBase::OnCreate();
  canvasGroup_ = GetNode().Find<CanvasGroup>("Canvas");
  content_ = GetNode().At("Canvas/Dialog");
  if (Node* close = content_->Find("CloseButton")) {
    closeButton_ = close->GetOrAdd<ZtCustomButton>();
    close->Require<Image>().SetNativeSize();
  }
}

void FramedPopup::UseEffect(PopupEffectBase& effect) {
  popupEffectBase_ = effect;
  effect.Init(imageBg_, content_, canvasGroup_);
}

void FramedPopup::ShowContent(bool shown) {
  if (imageBg_) imageBg_->GetNode().SetActive(shown);
  content_->SetActive(shown);
}

void FramedPopup::Open(bool reOpen) {
  ShowContent(true);
  OnOpenStart(reOpen);
  // OnOpenStart may already have closed the dialog; the enter effect would then run against the
  // exit effect.
  if (!IsClosing()) popupEffectBase_->Enter([this, reOpen] { OnOpenEnd(reOpen); });
}

void FramedPopup::Close(Action onDestroyedAction) {
  // Only the first call gets past BeginClose. The node is destroyed when the exit effect ends, not
  // before.
  if (BeginClose()) popupEffectBase_->Exit([this, onDestroyedAction] { PopupEffectExitEnd(onDestroyedAction); });
}

void Popup1Base::OnCreate() {
  FramedPopup::OnCreate();
  InitDialogEffect();
  if (!closeButton_) return;
  closeButton_->onClick.Connect(this, &PopupBase::OnCloseClick);
  if (!SupportClose()) closeButton_->GetNode().SetActive(false);
}

void Popup1Base::InitDialogEffect() { UseEffect(GetNode().GetOrAdd<Popup1DefaultInOutEffect>()); }

void Popup2Base::OnCreate() {
  FramedPopup::OnCreate();
  UseEffect(GetNode().GetOrAdd<Popup2DefaultInOutEffect>());
  if (closeButton_) closeButton_->onClick.Connect(this, &Popup2Base::CloseClick);
}

void Popup2Base::Open(bool reOpen) {
  if (bool_playOpenAnimation) return FramedPopup::Open(reOpen);
  ShowContent(true);
  OnOpenStart(reOpen);
}

void Popup2Base::OnTeardown() {
  // While the game quits, the ad manager is left alone.
  if (!applicationExit_) AdMgr::Instance().HideBanner(AdMobUnit::DefaultBanner);
}

void Popup2Base::Describe(Fields& fields) {
  FramedPopup::Describe(fields);
  fields("playOpenAnimation", bool_playOpenAnimation);
}

}  // namespace ZtFramework
