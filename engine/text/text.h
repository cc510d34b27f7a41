#pragma once

#include <map>
#include <string>

#include "engine/draw/graphic.h"
#include "engine/text/string_table.h"
#include "engine/text/text_layout.h"

namespace engine {

// A label in its node's rectangle. Unless told otherwise it is centred, wraps, and shrinks until it fits.
// Its look is a named style, which the graphic's colour tints. See `ParseMarkup` for the tags that it reads.
class Text : public Graphic {
 public:
  // A text that a template gives by its key in the string table.
  struct Entry : std::string {};

  // With its tags.
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  // Shows an entry of the string table: `SetKey("level_num", {27})`.
  void SetKey(std::string_view key, const TextArguments& arguments = {}) { SetText(Localize(key, arguments)); }

  const TextStyle& Style() const { return style_ ? *style_ : DefaultTextStyle(); }
  // An unknown name is logged as an error and changes nothing.
  void SetStyle(std::string_view name);
  // Replaces the style's fill; nothing brings that back.
  void SetGradient(const std::optional<TextGradient>& gradient) { SetLook(gradient_, gradient); }

  // The size before any shrinking.
  float FontSize() const { return fontSize_.value_or(Style().size); }
  void SetFontSize(float size) { SetShape(fontSize_, std::optional(size)); }
  Align GetAlign() const { return align_; }
  void SetAlign(Align align) { SetShape(align_, align); }
  VerticalAlign GetVerticalAlign() const { return valign_; }
  void SetVerticalAlign(VerticalAlign align) { SetShape(valign_, align); }
  void SetWrap(bool wrap) { SetShape(wrap_, wrap); }
  void SetFit(bool fit) { SetShape(fit_, fit); }
  // Times the usual distance between lines.
  void SetLineHeight(float lineHeight) { SetShape(lineHeight_, lineHeight); }
  // Off for what the player typed, whose tags must show as they are.
  void SetMarkup(bool markup) { SetShape(markup_, markup); }

  // The index of the link at a screen point, or `kNoLink`.
  int LinkAt(Vec2 screenPoint) const;
  // The targets of the links, in order.
  const std::vector<std::string>& Links() const { return Shaped().marked.links; }
  // Colours a link until the text changes; nothing gives it its own colour again.
  void SetLinkColor(int link, const std::optional<Color>& color);

  // Where the characters are, in the node's space.
  const TextLayout& Layout() const;

  void Draw(Painter& painter) override;
  // At the full font size. A `maxWidth` of 0 or infinity sets no limit.
  Vec2 PreferredSize(float maxWidth) const override;
  void Describe(Fields& fields) override;

 private:
  // What follows from the fields, worked out when it is first needed.
  struct Shape {
    MarkedText marked;
    std::optional<std::pair<Rect, TextLayout>> layoutForRect;
    std::optional<std::pair<float, Vec2>> sizeForWidth;
  };

  template <class T>
  void SetShape(T& field, const T& value) {
    if (SetLook(field, value)) shape_.reset();
  }
  Shape& Shaped() const;
  TextBox Box(const Rect& rect) const;
  void FollowScale(float scale);

  Entry text_;
  const TextStyle* style_ = nullptr;
  std::optional<TextGradient> gradient_;
  std::optional<float> fontSize_;
  Align align_ = Align::Center;
  VerticalAlign valign_ = VerticalAlign::Middle;
  bool wrap_ = true;
  bool fit_ = true;
  bool markup_ = true;
  float lineHeight_ = 1;
  std::map<int, Color> linkColors_;
  float rasterScale_ = 1;
  float lastScale_ = 1;
  mutable std::optional<Shape> shape_;
};

}  // namespace engine
