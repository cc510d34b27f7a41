/*
 * Registers the engine's own component types under their class names, so that an element of a
 * template can find its factory by its tag.
 */
#include "engine/templates/component_registry.h"

#include "engine/clips/animator.h"
#include "engine/clips/skeleton.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/input/pointer_listener.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/node_pool.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace engine {

ComponentRegistry::ComponentRegistry() {
  // Image and Text must be here under these names, since the reader writes them for image and text
  // elements.
  Add<Canvas, CanvasGroup, RectMask, Image, Text, PointerListener>();

  Add<Button, Toggle, Slider, ScrollView, ListView, TextInput, Dropdown, NodePool>();
  Add<HorizontalLayout, VerticalLayout, GridLayout, SizeFitter>();
  Add<Animator, Skeleton, ParticleSystem>();
}

}  // namespace engine
