/*
 * Starts the long-press timer when an interactable button is pressed and stops it on release, each
 * time after the base button has handled the event.
 */
#include "framework/ui/widgets/button_pro.h"

#include "engine/scene/fields.h"

namespace ZtFramework {

void ButtonPro::OnPointerDown(const PointerEvent& event) {
  ZtCustomButton::OnPointerDown(event);
  if (IsInteractable()) m_ButtonLongPressExtend.OnPointerDown(this);
}

void ButtonPro::OnPointerUp(const PointerEvent& event) {
  ZtCustomButton::OnPointerUp(event);
  // Not tied to IsInteractable, which may have changed during the press.
  m_ButtonLongPressExtend.Cancel();
}

void ButtonPro::Describe(Fields& fields) {
  ZtCustomButton::Describe(fields);
  fields("longPress", m_ButtonLongPressExtend.m_Duration);
}

}  // namespace ZtFramework
