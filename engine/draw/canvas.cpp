/*
 * Lists the fields of canvases and groups by name, handing over private members directly and not
 * through their setters.
 */
#include "engine/draw/canvas.h"

#include "engine/scene/fields.h"

namespace engine {

void Canvas::Describe(Fields& fields) {
  fields("override", overrideSorting_);
  fields("order", order_);
  // The names follow the order of the `SortingLayer` values.
  fields.Choice("layer", layer_, "Default LoadingLayer Overlay");
}

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha_);
  fields("blocksRaycasts", blocksRaycasts);
  fields("interactable", interactable);
}

}  // namespace engine
