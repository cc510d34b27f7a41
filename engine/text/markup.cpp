/*
 * Turns UTF-8 text into characters that carry their own formatting. The parser keeps one stack of
 * open values for each kind of span, and a character takes the innermost value of each as it is
 * appended. Because the stacks are separate, spans of different kinds may overlap without nesting.
 * A tag that is not understood yields its "<" as a character, and parsing resumes right behind it.
 */
#include "engine/text/markup.h"

#include <bit>

#include "engine/scene/field_traits.h"

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: 0xE2 starts with three, so two more
  // bytes follow. A single one marks a continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    // The byte that breaks the sequence stays in the text and is decoded next, so damage does not
    // swallow the character after it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (text.front() & 0x3F);
  }
  return code <= kLastCodePoint ? code : kReplacementCharacter;
}

// "80%", or a number as a share of `whole`.
std::optional<float> ParseShare(std::string_view text, float whole) {
  const bool percent = text.ends_with('%');
  const auto number = ParseNumber<float>(text.substr(0, text.size() - percent));
  if (!number || !std::isfinite(*number) || *number <= 0) return std::nullopt;
  // "80%" gives 0.8, and "24" beside a whole of 48 gives 0.5.
  return *number / (percent ? 100 : whole);
}

std::optional<Color> ParseColor(std::string_view text) {
  // A faulty colour must not throw out of the parser; without a value the tag is shown as written.
  try {
    return ParseValue<Color>(text);
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

// The values of one kind of span that are open, innermost last.
template <class T>
class SpanStack {
 public:
  bool Open(const std::optional<T>& value) {
    if (value) open_.push_back(*value);
    return value.has_value();
  }
  // True even when nothing is open, so a stray closing tag vanishes instead of being shown.
  bool Close() {
    if (!open_.empty()) open_.pop_back();
    return true;
  }
  std::optional<T> Current() const { return open_.empty() ? std::nullopt : std::optional(open_.back()); }

 private:
  std::vector<T> open_;
};

class MarkupParser {
 public:
  explicit MarkupParser(float fontSize) : fontSize_(fontSize) {}

  // Moves the result out, so a parser serves for one text.
  MarkedText Parse(std::string_view text) && {
    while (!text.empty()) {
      const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
      if (end != text.npos && ApplyTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        Append(TakeCodePoint(text));
      }
    }
    return std::move(result_);
  }

 private:
  void Append(char32_t code) {
    result_.characters.push_back({code, scales_.Current().value_or(1), lineHeights_.Current().value_or(1),
                                  colors_.Current(), links_.Current().value_or(kNoLink)});
  }

  // False when it is no tag of ours.
  bool ApplyTag(std::string_view tag) {
    if (tag == "br") {
      Append('\n');
      return true;
    }
    if (tag == "/color") return colors_.Close();
    if (tag == "/size") return scales_.Close();
    if (tag == "/line-height") return lineHeights_.Close();
    if (tag == "/link") return links_.Close();
    const std::size_t equals = tag.find('=');
    return equals != tag.npos && OpenSpan(tag.substr(0, equals), tag.substr(equals + 1));
  }

  bool OpenSpan(std::string_view name, std::string_view value) {
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    if (name == "color") return colors_.Open(ParseColor(value));
    if (name == "size") return scales_.Open(ParseShare(value, fontSize_));
    if (name == "line-height") return lineHeights_.Open(ParseShare(value, fontSize_));
    if (name != "link") return false;
    // Each opening tag adds a target, even a repeated one, so the index tells apart two links that
    // lead to the same place.
    result_.links.emplace_back(value);
    return links_.Open(static_cast<int>(result_.links.size()) - 1);
  }

  float fontSize_;
  MarkedText result_;
  SpanStack<Color> colors_;
  SpanStack<float> scales_;
  SpanStack<float> lineHeights_;
  SpanStack<int> links_;
};

}  // namespace

MarkedText ParsePlain(std::string_view text) {
  MarkedText result;
  while (!text.empty()) result.characters.push_back({.code = TakeCodePoint(text)});
  return result;
}

MarkedText ParseMarkup(std::string_view text, float fontSize) { return MarkupParser(fontSize).Parse(text); }

}  // namespace engine
