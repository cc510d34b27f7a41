#include "engine/ui/button.h"

#include <fmt/format.h>

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/scene/fields.h"

namespace engine {

void Button::OnCreate() {
  if (!GetNode().Get<Graphic>()) GetNode().Add<Image>().SetAlpha(0);
}

bool Button::IsInteractable() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    if (const auto* group = node->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return interactable_;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (!method_.empty()) {
    // Looked up at the click, since the component that has the method may be added after the button is made.
    const Action method = FindMethod(GetNode(), method_);
    if (!method) throw ContentError(fmt::format("nothing above \"{}\" has a method {}", GetNode().Path(), method_));
    method();
  }
  onClick.Emit();
}

void Button::Describe(Fields& fields) {
  fields("interactable", interactable_);
  fields("onClick", method_);
}

}  // namespace engine
