#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

inline constexpr int kNoLink = -1;

// One character with what the tags around it say.
struct Character {
  char32_t code = 0;
  // Times the font size.
  float scale = 1;
  // Times the usual distance to the next line; it counts on a line's last character.
  float lineHeight = 1;
  std::optional<Color> color;
  int link = kNoLink;
};

struct MarkedText {
  std::vector<Character> characters;
  // The targets of the links, in order.
  std::vector<std::string> links;
};

// Decodes UTF-8; a damaged sequence becomes a replacement character.
MarkedText ParsePlain(std::string_view text);

// Also reads `<br>` and the spans `<color=#RRGGBB>`, `<size=80%>` (or `<size=24>` beside `fontSize`),
// `<line-height=80%>` and `<link="target">`, each up to its closing tag or the end. Anything else shows as written.
MarkedText ParseMarkup(std::string_view text, float fontSize);

}  // namespace engine
