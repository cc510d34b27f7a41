/*
 * Wraps small UI changes and delayed calls, testing the references to be changed before using
 * them.
 */
#include "framework/ui/class_extension.h"

namespace ZtFramework::ClassExtension {

void SafeInvoke(const Action& action) {
  if (action) action();
}

void Visible(Ref<Node> node) {
  if (node) node->SetActive(true);
}

Tween DelayDo(Lifetime owner, float delayTime, Action action) {
  return DelayedCall(std::move(owner), delayTime, std::move(action), TimeMode::Real);
}

// The size is set as a pair, so the current height is read back and kept; the three setters below
// keep their other coordinate in the same way.
void SetWidth(Ref<Node> node, float width) {
  if (node) node->SetSizeDelta({width, node->SizeDelta().y});
}

void SetHeight(Ref<Node> node, float height) {
  if (node) node->SetSizeDelta({node->SizeDelta().x, height});
}

void SetAnchoredX(Ref<Node> node, float posX) {
  if (node) node->SetAnchoredPosition({posX, node->AnchoredPosition().y});
}

void SetAnchoredY(Ref<Node> node, float posY) {
  if (node) node->SetAnchoredPosition({node->AnchoredPosition().x, posY});
}

void SetAlpha(Ref<Graphic> graphic, float alpha) {
  if (graphic) graphic->SetAlpha(alpha);
}

void Enable(Ref<Button> button, float time) {
  if (!button) return;
  button->SetEnabled(false);
  // The button owns the delayed call, so the call is dropped if the button goes away first.
  DelayedCall(button, time, [button] { button->SetEnabled(true); });
}

}  // namespace ZtFramework::ClassExtension
