#pragma once

#include <map>

#include "engine/draw/draw_list.h"
#include "engine/text/text_layout.h"

namespace engine {

// How a laid-out text is coloured.
struct TextPaint {
  TextStyle style;
  // Multiplies the fill; its alpha also fades the outline.
  Color tint;
  // The scale at which the text is expected on the screen, which decides how finely it is rasterised.
  float scale = 1;
  // Links that are not in the style's colour; may be null.
  const std::map<int, Color>* linkColors = nullptr;
};

// Draws the shadow, the outline and then the fill of all characters, and underlines the links.
void PaintText(Painter& painter, const TextLayout& layout, const TextPaint& paint);

}  // namespace engine
