/*
 * Turns a finished layout into quads in up to four passes: shadow, outline, fill and link
 * underlines. The first three go through PaintGlyphs, which takes each glyph's image from the
 * shared atlas and asks a callback for its colours. Fill and underlines both get their colours
 * from FillOf, so a link and its line agree. The order of the passes matters, as the rims have to
 * lie beneath the fill.
 */
#include "engine/text/text_painter.h"

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

// Below the baseline, in fractions of the font size.
constexpr float kUnderlineTop = 0.1f;
constexpr float kUnderlineBottom = 0.17f;

// A link takes its colour from the paint's map first, then from the character itself, then from
// the style. One colour found here replaces both ends of the gradient.
TextGradient FillOf(const Character& character, const TextPaint& paint) {
  std::optional<Color> color = character.color;
  if (character.link != kNoLink) {
    const bool tinted = paint.linkColors && paint.linkColors->contains(character.link);
    color = tinted ? paint.linkColors->at(character.link) : color.value_or(paint.style.linkColor);
  }
  return {color.value_or(paint.style.fill.top) * paint.tint, color.value_or(paint.style.fill.bottom) * paint.tint};
}

// `outline` and `drop` are fractions of the font size.
template <class Colors>
void PaintGlyphs(Painter& painter, const TextLayout& layout, float scale, float outline, float drop, Colors colorsOf) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  for (const PlacedCharacter& character : layout.characters) {
    if (character.code <= ' ') continue;
    const auto [bounds, uv] = atlas.Get(character.code, atlas.PixelSizeFor(character.fontSize * scale), outline);
    const TextGradient colors = colorsOf(character);
    const auto corner = [&](float x, float y, float u, float v) {
      // The drop shifts the place but not the colour: the gradient runs from the baseline to the
      // height of the capitals, and descenders keep the bottom colour.
      return Corner{character.pen + Vec2{x, y - drop} * character.fontSize,
                    {u, v},
                    Lerp(colors.bottom, colors.top, Clamp01(y / Font::kCapHeight))};
    };
    painter.Quad({&atlas.GetTexture()}, {corner(bounds.min.x, bounds.min.y, uv.min.x, uv.min.y),
                                         corner(bounds.max.x, bounds.min.y, uv.max.x, uv.min.y),
                                         corner(bounds.max.x, bounds.max.y, uv.max.x, uv.max.y),
                                         corner(bounds.min.x, bounds.max.y, uv.min.x, uv.max.y)});
  }
}

void UnderlineLinks(Painter& painter, const TextLayout& layout, const TextPaint& paint) {
  for (const PlacedCharacter& character : layout.characters) {
    if (character.link == kNoLink) continue;
    // At font size 100 the line reaches from 10 to 17 below the baseline. Spaces are not skipped
    // here, so it runs on between the words of a link.
    const Rect line{character.pen - Vec2{0, kUnderlineBottom * character.fontSize},
                    character.pen + Vec2{character.advance, -kUnderlineTop * character.fontSize}};
    painter.Quad({}, line, {}, FillOf(character, paint).bottom);
  }
}

}  // namespace

void PaintText(Painter& painter, const TextLayout& layout, const TextPaint& paint) {
  const TextStyle& style = paint.style;
  const auto paintRim = [&](Color color, float drop) {
    // The rim lies under the fill too, so it fades faster, or a fading text would turn dark.
    color.a *= paint.tint.a * paint.tint.a;
    PaintGlyphs(painter, layout, paint.scale, style.outline, drop,
                [&](const Character&) { return TextGradient{color, color}; });
  };
  if (style.shadow != 0) paintRim(style.shadowColor, style.shadow);
  if (style.outline > 0) paintRim(style.outlineColor, 0);
  PaintGlyphs(painter, layout, paint.scale, 0, 0, [&](const Character& character) { return FillOf(character, paint); });
  UnderlineLinks(painter, layout, paint);
}

}  // namespace engine
