#pragma once

#include "framework/ui/components/zt_custom_button.h"

namespace ZtFramework {

// Fires once when a press has been held long enough.
class ButtonLongPressExtend {
 public:
  // In real seconds; 0 switches the long press off.
  float m_Duration = 0;

  void AddListener(Lifetime owner, Action callback) { longPress_.Connect(std::move(owner), std::move(callback)); }

  void OnPointerDown(Lifetime button) {
    Cancel();
    if (m_Duration > 0)
      hold_ = DelayedCall(std::move(button), m_Duration, [this] { longPress_.Emit(); }, TimeMode::Real);
  }
  void Cancel() { hold_.Kill(); }

 private:
  Signal<> longPress_;
  Tween hold_;
};

// The custom button with a long press.
class ButtonPro : public ZtCustomButton {
 public:
  ButtonLongPressExtend m_ButtonLongPressExtend;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void OnDeactivate() override { m_ButtonLongPressExtend.Cancel(); }
};

}  // namespace ZtFramework
