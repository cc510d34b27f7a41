#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// The colours of the upper and lower edges of the capitals.
struct TextGradient {
  Color top;
  Color bottom;

  bool operator==(const TextGradient&) const = default;
};

// A look for text. Widths are fractions of the font size, so a style suits every size.
struct TextStyle {
  // The font size of a label that sets none.
  float size = 30;
  TextGradient fill;
  Color linkColor;
  float outline = 0;
  Color outlineColor;
  // How far below the text a second copy of its outline lies.
  float shadow = 0;
  Color shadowColor;
};

// The style of that name in `content/text_styles.json`, or null. It keeps its address until the game ends.
const TextStyle* FindTextStyle(std::string_view name);
// The style named "default".
const TextStyle& DefaultTextStyle();

}  // namespace engine
