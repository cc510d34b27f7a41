/*
 * Gives tutorials their shared touch gate and closing sequence, along with helpers that animate
 * bubbles and raise nodes. AllowClosingAfter opens the gate after a delay, OnFrame passes a touch
 * to the subclass's OnClick, and Dismiss waits for the bubble to leave before it hides the node.
 */
#include "game/play/guides/guide_root_base.h"

#include "engine/clips/animator.h"
#include "engine/draw/canvas.h"
#include "engine/input/input.h"
#include "framework/ui/class_extension.h"

namespace ZtGame {

void ShowBubble(Node& bubble) {
  bubble.SetActive(true);
  bubble.Require<Animator>().Play("GuideBubbleAppearAni");
}

void HideBubble(Node& bubble) { bubble.Require<Animator>().Play("GuideBubbleDisappearAni"); }

void Highlight(Node& node, int sortingOrder) {
  auto& canvas = node.GetOrAdd<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(sortingOrder);
}

void Unhighlight(Node& node) {
  if (auto* canvas = node.Get<Canvas>()) canvas->SetOverrideSorting(false);
}

void GuideRootBase::AllowClosingAfter(float seconds) {
  isClick = false;
  DelayedCall(this, seconds, [this] { isClick = true; });
}

void GuideRootBase::OnFrame() {
  // The flag is cleared as it is read, so a touch held over many frames calls OnClick once.
  if (Input::Instance().IsHeld() && std::exchange(isClick, false)) OnClick();
}

void GuideRootBase::Dismiss(Node& bubble) {
  HideBubble(bubble);
  DelayedCall(this, kBubbleLeavingTime, [this] {
    GetNode().SetActive(false);
    OnHidden();
    // The action is taken out before it runs, so a later closing cannot run it again.
    ClassExtension::SafeInvoke(std::exchange(onGuideComplete, nullptr));
  });
}

}  // namespace ZtGame
