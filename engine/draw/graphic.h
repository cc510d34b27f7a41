#pragma once

#include <functional>
#include <optional>

#include "engine/draw/drawable.h"

namespace engine {

class Painter;

// A component that draws in its node's rectangle and may catch the pointer there.
class Graphic : public Drawable {
 public:
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { SetLook(color_, color); }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  // Off unless set, or unless the node handles pointer events. A graphic catches also at alpha 0.
  bool CatchesPointer() const;
  void SetCatchesPointer(bool catches) { catchesPointer_ = catches; }
  // When set, the graphic catches only the screen points for which it answers true.
  std::function<bool(Vec2)> pointerFilter;
  bool HitTest(Vec2 screenPoint) const;

  virtual void Draw(Painter& painter) = 0;
  // The size that the graphic would like; text wraps at `maxWidth`.
  virtual Vec2 PreferredSize(float /*maxWidth*/) const { return GetNode().Size(); }

  void Describe(Fields& fields) override;

 protected:
  Graphic() : Drawable(DrawRole::Graphic) {}

 private:
  Color color_;
  std::optional<bool> catchesPointer_;
  // Widens the area that catches the pointer, for targets that look smaller than a finger.
  Edges hitPadding_;
};

}  // namespace engine
