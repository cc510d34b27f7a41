#pragma once

#include <span>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace engine {

// Where and how a text is to be set.
struct TextBox {
  // An axis of no extent sets no limit; the text is aligned around it.
  Rect rect;
  float fontSize = 30;
  Align align = Align::Center;
  VerticalAlign valign = VerticalAlign::Middle;
  bool wrap = true;
  // Makes the font smaller until the text is inside the rectangle.
  bool fit = true;
  float lineHeight = 1;
  // Room for the outline at both ends of a line, as a fraction of the font size.
  float margin = 0;
};

struct PlacedCharacter : Character {
  // The pen's place on the baseline.
  Vec2 pen{0};
  float advance = 0;
  float fontSize = 0;

  // The character's share of its line's box.
  Rect Cell() const;
};

struct TextLayout {
  // Every character of the text, spaces and line breaks too.
  std::vector<PlacedCharacter> characters;
  Vec2 size{0};
  // Below the box's size when the text had to shrink.
  float fontSize = 0;
  int lineCount = 0;
};

TextLayout LayOutText(std::span<const Character> text, const TextBox& box);

}  // namespace engine
