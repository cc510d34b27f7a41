/*
 * Keeps a label's parsed characters, layout and preferred size in one cached shape. The setters
 * that affect them drop the shape, and the next query builds what it needs again. Colours and
 * gradients leave it alone, since they move no character. Draw picks the scale for the glyphs and
 * hands the layout to the painter.
 */
#include "engine/text/text.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/text/text_painter.h"

namespace engine {
namespace {

// A link takes the pointer a little outside its letters, as a fraction of the font size.
constexpr float kLinkReach = 0.1f;
constexpr float kScaleStepsPerUnit = 8;

}  // namespace

// An empty key is an empty text, but an unknown one throws, where Localize merely logs.
template <>
Text::Entry ParseValue(std::string_view key) {
  if (key.empty()) return {};
  const std::string* entry = StringTable::Instance().Find(key);
  if (!entry) throw ContentError(fmt::format("there is no string \"{}\"", key));
  return {*entry};
}

template <>
const TextStyle* ParseValue(std::string_view name) {
  const TextStyle* style = FindTextStyle(name);
  if (!style) throw ContentError(fmt::format("there is no text style \"{}\"", name));
  return style;
}

template <>
TextGradient ParseValue(std::string_view text) {
  const std::vector<std::string_view> colors = SplitWords(text);
  if (colors.size() != 2) throw ContentError("expected a top and a bottom colour");
  return {ParseValue<Color>(colors[0]), ParseValue<Color>(colors[1])};
}

void Text::SetText(std::string_view text) {
  if (text == GetText()) return;
  text_.assign(text);
  // The colours are kept by link index, which may mean another link in the new text.
  linkColors_.clear();
  shape_.reset();
  GetNode().MarkChanged();
}

void Text::SetStyle(std::string_view name) {
  // The style supplies the outline and, unless one is set, the font size, so the shape must go
  // too.
  if (const TextStyle* style = FindTextStyle(name)) return SetShape(style_, style);
  Log::Error("{}: there is no text style \"{}\"", GetNode().Path(), name);
}

Text::Shape& Text::Shaped() const {
  // Tags such as "<size=24>" become shares of the font size here, so a new font size needs a new
  // parse and not just a new layout.
  if (!shape_) shape_ = Shape{markup_ ? ParseMarkup(text_, FontSize()) : ParsePlain(text_)};
  return *shape_;
}

TextBox Text::Box(const Rect& rect) const {
  return {rect, FontSize(), align_, valign_, wrap_, fit_, lineHeight_, Style().outline};
}

const TextLayout& Text::Layout() const {
  Shape& shape = Shaped();
  const Rect rect = GetNode().LocalRect();
  // The layout for the latest rectangle is kept; asking with another one replaces it.
  if (!shape.layoutForRect || shape.layoutForRect->first != rect) {
    shape.layoutForRect.emplace(rect, LayOutText(shape.marked.characters, Box(rect)));
  }
  return shape.layoutForRect->second;
}

Vec2 Text::PreferredSize(float maxWidth) const {
  Shape& shape = Shaped();
  if (!shape.sizeForWidth || shape.sizeForWidth->first != maxWidth) {
    // An extent of 0 means no limit to the layout, so infinity is turned into 0 and the height is
    // left open.
    TextBox box = Box({.max = {std::isfinite(maxWidth) ? maxWidth : 0, 0}});
    box.fit = false;
    shape.sizeForWidth.emplace(maxWidth, LayOutText(shape.marked.characters, box).size);
  }
  return shape.sizeForWidth->second;
}

int Text::LinkAt(Vec2 screenPoint) const {
  const Vec2 point = GetNode().ScreenToLocal(screenPoint);
  for (const PlacedCharacter& character : Layout().characters) {
    const Rect cell = character.Cell();
    const float reach = kLinkReach * character.fontSize;
    // Where the reach of two links overlaps, the character that comes first in the text wins.
    if (character.link != kNoLink && Rect{cell.min - reach, cell.max + reach}.Contains(point)) return character.link;
  }
  return kNoLink;
}

void Text::SetLinkColor(int link, const std::optional<Color>& color) {
  linkColors_.erase(link);
  if (color) linkColors_[link] = *color;
  GetNode().MarkChanged();
}

// While the scale moves, the glyphs are merely stretched. They are made anew once it has stood still for a frame.
void Text::FollowScale(float scale) {
  // Rounds to eighths, and to no less than one: 1.3 becomes 1.25. Small differences in scale thus
  // share the same glyphs.
  const float rounded = std::max(1.0f, std::round(scale * kScaleStepsPerUnit)) / kScaleStepsPerUnit;
  if (std::exchange(lastScale_, scale) == scale) rasterScale_ = rounded;
  // Stays marked as changed while the glyphs lag behind, so that a later Draw can catch up.
  if (rasterScale_ != rounded) GetNode().MarkChanged();
}

void Text::Draw(Painter& painter) {
  const Affine& toScreen = painter.ToScreen();
  if (text_.empty() || toScreen.Determinant() == 0) return;
  // The longer axis decides, so that an uneven scale does not leave the glyphs too coarse along
  // it.
  FollowScale(std::max(glm::length(toScreen.x), glm::length(toScreen.y)));
  TextPaint paint{Style(), GetColor(), rasterScale_, &linkColors_};
  if (gradient_) paint.style.fill = *gradient_;
  PaintText(painter, Layout(), paint);
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  shape_.reset();  // The caller may be about to set any of these.
  fields("key", text_);
  // Both names fill the same field. The cast picks the plain string, which is not looked up in the
  // string table.
  fields("text", static_cast<std::string&>(text_));
  fields("style", style_);
  fields("gradient", gradient_);
  fields("fontSize", fontSize_);
  fields.Choice("align", align_, "left center right");
  fields.Choice("valign", valign_, "top middle bottom");
  fields("wrap", wrap_);
  fields("fit", fit_);
  fields("lineHeight", lineHeight_);
  fields("markup", markup_);
}

}  // namespace engine
