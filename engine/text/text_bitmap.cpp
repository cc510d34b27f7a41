/*
 * Draws a text into a bitmap of its own, without the atlas. The text is laid out in the requested
 * box, shortened or shrunk if asked, and the bitmap takes the natural size on an axis left at 0.
 * Each glyph is then rasterised at its final size and stamped into the alpha channel, while the
 * colour is the same everywhere.
 */
#include "engine/text/text_bitmap.h"

#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

constexpr int kLargestSide = 8192;
constexpr char32_t kEllipsis = U'…';
// Room above and below a text of free height for accents and descenders, as a fraction of the font size.
constexpr float kOverhang = 0.1f;

TextLayout LayOut(const TextBitmapRequest& request) {
  const TextBox box{.rect = {.max = {request.width, request.height}},
                    .fontSize = static_cast<float>(request.fontSize),
                    .align = request.align,
                    .valign = request.valign,
                    .fit = request.overflow == TextOverflow::Shrink};
  std::vector<Character> text = ParsePlain(request.text).characters;
  TextLayout layout = LayOutText(text, box);
  const bool shorten = request.overflow == TextOverflow::Ellipsis && request.height > 0;
  // Each round drops one more character: "Hello" becomes "Hel…", then "He…". Two lines hold at
  // least two characters, so one is always left to turn into the ellipsis.
  while (shorten && layout.lineCount > 1 && layout.size.y > request.height) {
    text.pop_back();
    text.back().code = kEllipsis;
    layout = LayOutText(text, box);
  }
  return layout;
}

void Stamp(Bitmap& bitmap, const Coverage& glyph, int left, int top, float alpha) {
  for (int y = std::max(top, 0); y < std::min(top + glyph.height, bitmap.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + glyph.width, bitmap.width); ++x) {
      std::uint8_t& covered = bitmap.At(x, y).back();
      // Taking the greater value keeps overlapping glyphs from adding up.
      covered = std::max(covered, static_cast<std::uint8_t>(glyph.Sample(x - left, y - top) * alpha));
    }
  }
}

}  // namespace

Bitmap RenderTextBitmap(const TextBitmapRequest& request) {
  if (request.fontSize <= 0) return {};
  const TextLayout layout = LayOut(request);
  const Vec2 asked = glm::max(Vec2(request.width, request.height), Vec2{0});
  const Vec2 natural = glm::ceil(layout.size + Vec2{0, 2 * kOverhang * layout.fontSize});
  const Vec2 size{asked.x > 0 ? asked.x : natural.x, asked.y > 0 ? asked.y : natural.y};
  if (size.x < 1 || std::max(size.x, size.y) > kLargestSide) return {};

  // On a free axis the text was aligned around a line; this moves it into the bitmap.
  const Vec2 grown = size - asked;
  const float shiftX = grown.x * static_cast<int>(request.align) / 2;
  // The second term cancels the vertical alignment, so a text of free height ends up in the
  // middle.
  const float shiftY = asked.y > 0 ? 0 : grown.y / 2 + layout.size.y * (1 - static_cast<int>(request.valign)) / 2;

  const Color ink = request.color * 255;
  Bitmap bitmap(size.x, size.y, {std::uint8_t(ink.r), std::uint8_t(ink.g), std::uint8_t(ink.b), 0});
  for (const PlacedCharacter& character : layout.characters) {
    if (character.code <= ' ') continue;
    const Coverage glyph = Font::Instance().Rasterize(character.code, std::lround(character.fontSize));
    const Vec2 pen = glm::round(character.pen + Vec2{shiftX, shiftY});
    // The pen's height counts from the bottom and rows from the top: in a bitmap 40 high, a pen at
    // 12 and a glyph top of 15 give row 13.
    Stamp(bitmap, glyph, int(pen.x) + glyph.left, bitmap.height - int(pen.y) - glyph.top, Clamp01(request.color.a));
  }
  return bitmap;
}

}  // namespace engine
