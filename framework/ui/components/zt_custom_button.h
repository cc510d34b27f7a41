#pragma once

#include <vector>

#include "engine/draw/graphic.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/prelude.h"

namespace ZtFramework {

// The button used everywhere: it swells while pressed, clicks with a sound and a haptic, and greys when switched off.
// It knows the scale and the graphics that it had at creation.
class ZtCustomButton : public Button {
 public:
  bool bool_isPlaySound = true;

  void SetInteractable(bool interactable) override;
  // Sets the alpha of every image and label.
  void SetTransparency(float alpha);
  Tween DoTransparency(float alpha, float seconds);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerExit(const PointerEvent&) override { Release(); }
  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  struct Look {
    Ref<Graphic> graphic;
    Color color;
  };

  void Release();

  std::vector<Look> orginalColors_;
  Color pressColor_ = Color::Hex(0x969696);
  Vec2 artScale_{1};
  Tween tween_;
};

// A clickable image that shrinks while pressed.
class ZtCustomImage : public Component, public IPressHandler {
 public:
  Action OnClickAction;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  Tween tween_;
};

}  // namespace ZtFramework
