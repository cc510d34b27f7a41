#pragma once

#include <optional>
#include <unordered_map>

#include "engine/backend/font_face.h"
#include "engine/core/singleton.h"

namespace engine {

// The game's typeface, with a fallback for the characters that it lacks. Lengths are fractions of the font size.
class Font : public Singleton<Font> {
 public:
  // A line's box is one font size high and centres the capitals.
  static constexpr float kAscent = 0.85f;
  static constexpr float kDescent = 0.15f;
  static constexpr float kCapHeight = 0.7f;
  // From one baseline to the next.
  static constexpr float kLinePitch = 1.2f;

  Font();

  float Advance(char32_t code);
  float Kerning(char32_t first, char32_t second);
  Coverage Rasterize(char32_t code, int pixelSize) { return FaceOf(code).Rasterize(code, pixelSize); }
  // False when neither font can show the character.
  bool Has(char32_t code) { return FaceOf(code).Has(code); }

 private:
  FontFace& FaceOf(char32_t code);

  FontFace main_;
  // Large and seldom needed, so it is opened on demand.
  std::optional<FontFace> fallback_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace engine
