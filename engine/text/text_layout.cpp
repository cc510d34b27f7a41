#include "engine/text/text_layout.h"

#include <limits>

#include "engine/text/font.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 6;
constexpr int kFitSteps = 8;
// A box made from a text's own preferred size must hold it in spite of rounding.
constexpr float kSlack = 0.05f;
// From here on come the scripts that are written without spaces and may break anywhere.
constexpr char32_t kFirstIdeograph = 0x2E80;

bool IsBlank(char32_t code) { return code <= ' '; }
bool MayBreakAfter(char32_t code) { return IsBlank(code) || code == '-' || code >= kFirstIdeograph; }
float LimitOf(float extent) { return extent > 0 ? extent + kSlack : std::numeric_limits<float>::infinity(); }

// Lengths are fractions of the font size, so that the same measurements serve every size that is tried.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  // Below the top of the block.
  float baseline = 0;
};

struct Block {
  std::vector<Line> lines;
  Vec2 size{0};
};

class Typesetter {
 public:
  Typesetter(std::span<const Character> text, const TextBox& box)
      : text_(text), box_(box), limit_(LimitOf(box.rect.Size().x), LimitOf(box.rect.Size().y)) {
    Font& font = Font::Instance();
    for (std::size_t i = 0; i < text.size(); ++i) {
      const float kerning = i + 1 < text.size() ? font.Kerning(text[i].code, text[i + 1].code) : 0;
      advances_.push_back((font.Advance(text[i].code) + kerning) * text[i].scale);
    }
  }

  TextLayout Run() const {
    const float fontSize = box_.fit ? FittingSize() : box_.fontSize;
    return Place(Break(fontSize, /*splitWords=*/true), fontSize);
  }

 private:
  bool Fits(float fontSize) const {
    const Vec2 size = Break(fontSize, /*splitWords=*/false).size * fontSize;
    return size.x <= limit_.x && size.y <= limit_.y;
  }

  float FittingSize() const {
    if (Fits(box_.fontSize)) return box_.fontSize;
    float small = std::min(kSmallestFontSize, box_.fontSize);
    float large = box_.fontSize;
    for (int step = 0; step < kFitSteps; ++step) {
      const float middle = (small + large) / 2;
      (Fits(middle) ? small : large) = middle;
    }
    return small;
  }

  // The longest line from `begin` that is no wider than `room`. Blanks at its end belong to it but take no room.
  Line NextLine(std::size_t begin, float room, bool splitWords) const {
    Line line{begin, begin};
    std::optional<Line> lastBreak;
    for (float pen = 2 * box_.margin; line.end < text_.size();) {
      const char32_t code = text_[line.end].code;
      pen += advances_[line.end];
      if (!IsBlank(code) && pen > room) {
        if (lastBreak) return *lastBreak;
        if (splitWords && line.end > begin) return line;
      }
      if (!IsBlank(code)) line.width = pen;
      ++line.end;
      if (code == '\n') break;
      if (MayBreakAfter(code) && line.width > 0) lastBreak = line;
    }
    return line;
  }

  Block Break(float fontSize, bool splitWords) const {
    const float room = box_.wrap ? limit_.x / fontSize : LimitOf(0);
    Block block;
    float top = 0;
    for (std::size_t begin = 0; begin < text_.size(); begin = block.lines.back().end) {
      Line line = NextLine(begin, room, splitWords);
      const float scale = std::ranges::max(text_.subspan(begin, line.end - begin), {}, &Character::scale).scale;
      line.baseline = top + Font::kAscent * scale;
      top += Font::kLinePitch * scale * box_.lineHeight * text_[line.end - 1].lineHeight;
      block.size = {std::max(block.size.x, line.width), line.baseline + Font::kDescent * scale};
      block.lines.push_back(line);
    }
    return block;
  }

  TextLayout Place(const Block& block, float fontSize) const {
    TextLayout layout{.size = block.size * fontSize, .fontSize = fontSize, .lineCount = int(block.lines.size())};
    // The share of the spare room that lies left of and above the text.
    const Vec2 lead = Vec2(static_cast<int>(box_.align), static_cast<int>(box_.valign)) / 2.0f;
    const float top = box_.rect.max.y - (box_.rect.Size().y - layout.size.y) * lead.y;
    layout.characters.reserve(text_.size());
    for (const Line& line : block.lines) {
      const float left = box_.rect.min.x + (box_.rect.Size().x - line.width * fontSize) * lead.x;
      Vec2 pen{left + box_.margin * fontSize, top - line.baseline * fontSize};
      for (std::size_t i = line.begin; i < line.end; ++i) {
        layout.characters.push_back({text_[i], pen, advances_[i] * fontSize, text_[i].scale * fontSize});
        pen.x += advances_[i] * fontSize;
      }
    }
    return layout;
  }

  std::span<const Character> text_;
  const TextBox& box_;
  Vec2 limit_;
  std::vector<float> advances_;
};

}  // namespace

Rect PlacedCharacter::Cell() const {
  return {pen - Vec2{0, Font::kDescent * fontSize}, pen + Vec2{advance, Font::kAscent * fontSize}};
}

TextLayout LayOutText(std::span<const Character> text, const TextBox& box) { return Typesetter(text, box).Run(); }

}  // namespace engine
