/*
 * Turns the text of content files into values and throws a ContentError that quotes the text when
 * it does not fit. Vectors and edges are split into words that each go through the float parser,
 * booleans are a choice between two words, and colours are read as hexadecimal digits.
 */
#include "engine/scene/field_traits.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

[[noreturn]] void ThrowExpected(std::string_view expected, std::string_view text) {
  throw ContentError(fmt::format("expected {}, found \"{}\"", expected, text));
}

template <class T>
T ParseOrThrow(std::string_view text, std::string_view expected) {
  const auto number = ParseNumber<T>(Trim(text));
  if (!number) ThrowExpected(expected, text);
  return *number;
}

// Either one number or exactly `count`.
std::vector<float> ParseFloats(std::string_view text, std::size_t count) {
  std::vector<float> numbers;
  for (const std::string_view word : SplitWords(text)) numbers.push_back(ParseValue<float>(word));
  // Finding no number at all fails here too, so callers may rely on `front()` and `back()`.
  if (numbers.size() != 1 && numbers.size() != count) ThrowExpected(fmt::format("1 or {} numbers", count), text);
  return numbers;
}

}  // namespace

int ParseChoice(std::string_view text, std::string_view names) {
  const auto choices = SplitWords(names);
  const auto match = std::ranges::find(choices, text);
  if (match == choices.end()) ThrowExpected(fmt::format("one of \"{}\"", names), text);
  return static_cast<int>(match - choices.begin());
}

template <>
bool ParseValue(std::string_view text) {
  // "false" stands at 0 and "true" at 1; any other spelling throws.
  return ParseChoice(text, "false true") == 1;
}

template <>
int ParseValue(std::string_view text) {
  return ParseOrThrow<int>(text, "a whole number");
}

template <>
float ParseValue(std::string_view text) {
  return ParseOrThrow<float>(text, "a number");
}

template <>
std::string ParseValue(std::string_view text) {
  return std::string(text);
}

template <>
Vec2 ParseValue(std::string_view text) {
  const auto numbers = ParseFloats(text, 2);
  // A single number is both front and back, so "3" gives {3, 3}.
  return {numbers.front(), numbers.back()};
}

template <>
Vec3 ParseValue(std::string_view text) {
  const auto numbers = ParseFloats(text, 3);
  return numbers.size() == 1 ? Vec3{0, 0, numbers[0]} : Vec3{numbers[0], numbers[1], numbers[2]};
}

template <>
Edges ParseValue(std::string_view text) {
  auto numbers = ParseFloats(text, 4);
  // Fills up a single number with copies of itself and leaves four as they are.
  numbers.resize(4, numbers.front());
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

template <>
Color ParseValue(std::string_view text) {
  const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
  const bool wellFormed = text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#RRGGBB").size());
  std::uint32_t bits = 0;
  // `from_chars` stops at the first character that is no hexadecimal digit, so ending early means
  // a bad one. Eight digits just fill the 32 bits.
  if (!wellFormed || std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
    ThrowExpected("#RRGGBB or #RRGGBBAA", text);
  }
  // With "#FF800080" the shift leaves FF8000 as the colour, and the low byte 80 is 128, an alpha
  // of 128 / 255 or about 0.5.
  return hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255) : Color::Hex(bits);
}

}  // namespace engine
