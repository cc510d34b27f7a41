/*
 * Decides whether a graphic takes the pointer at a screen point, and names the fields that content
 * can set. The padded rectangle is tested in the node's local space, so a turned or scaled node is
 * hit where it is shown.
 */
#include "engine/draw/graphic.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/fields.h"

namespace engine {

bool Graphic::CatchesPointer() const {
  return catchesPointer_ ? *catchesPointer_ : GetNode().Get<IPointerHandler>() != nullptr;
}

bool Graphic::HitTest(Vec2 screenPoint) const {
  const Node& node = GetNode();
  const Rect rect = node.LocalRect();
  const Rect padded{rect.min - Vec2{hitPadding_.left, hitPadding_.bottom},
                    rect.max + Vec2{hitPadding_.right, hitPadding_.top}};
  // A determinant of 0, as from a scale of zero, leaves no inverse that could bring the point into
  // local space.
  if (node.ToScreen().Determinant() == 0 || padded.IsEmpty()) return false;
  return padded.Contains(node.ScreenToLocal(screenPoint)) && CatchesPointer() &&
         (!pointerFilter || pointerFilter(screenPoint));
}

void Graphic::Describe(Fields& fields) {
  fields("color", color_);
  fields("alpha", color_.a);
  fields("catches", catchesPointer_);
  fields("hitPadding", hitPadding_);
}

}  // namespace engine
