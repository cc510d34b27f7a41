/*
 * Builds the text by appending tokens to one string. The kind of the last token, held in `after_`,
 * decides whether a comma or a line break comes first, so callers never write separators.
 */
#include "framework/json/json_writer.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace ZtFramework {
namespace {

template <class T>
std::string Digits(T value) {
  if (!std::isfinite(value)) return "null";
  const std::string digits = fmt::to_string(value);
  // Keeps a whole number recognizable as floating point: 200 becomes "200.0", while digits with a
  // point or an exponent stay as they are.
  return digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
}

}  // namespace

void JsonWriter::Key(std::string_view name) {
  Text(name);
  text_ += style_ == Style::Indented ? ": " : ":";
  // Set after Text, which leaves Value behind; otherwise a comma would split the key from its
  // value.
  after_ = After::Key;
}

void JsonWriter::Integer(int64_t value) { Append(fmt::to_string(value)); }
void JsonWriter::Number(float value) { Append(Digits(value)); }
void JsonWriter::Number(double value) { Append(Digits(value)); }

void JsonWriter::Text(std::string_view value) {
  // Invalid UTF-8 is replaced by U+FFFD instead of throwing.
  Append(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Append(std::string_view token) {
  if (after_ == After::Value) text_ += ',';
  if (after_ != After::Key) BreakLine();
  text_ += token;
  after_ = After::Value;
}

void JsonWriter::Open(char bracket) {
  Append({&bracket, 1});
  ++depth_;
  after_ = After::Opening;
}

void JsonWriter::Close(char bracket) {
  --depth_;
  // An empty list or object is still at Opening here and closes on the same line, as [] or {}.
  if (after_ == After::Value) BreakLine();
  text_ += bracket;
  after_ = After::Value;
}

void JsonWriter::BreakLine() {
  if (style_ == Style::Indented) text_.append("\n").append(2 * depth_, ' ');
}

}  // namespace ZtFramework
