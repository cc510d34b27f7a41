#include "engine/templates/component_registry.h"

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/input/pointer_listener.h"
#include "engine/ui/button.h"

namespace engine {

ComponentRegistry::ComponentRegistry() {
  Add<Canvas, CanvasGroup, RectMask, Image, PointerListener>();

  Add<Button>();
}

}  // namespace engine
