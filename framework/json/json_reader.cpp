/*
 * Reads values out of an nlohmann::json tree through light views that convert leniently, such as a
 * number from a text. Parse owns the tree and hands out the root view; Member and the ForEach
 * methods derive child views from it. Each child points to its parent view, so a parent must
 * outlive its children, and Place follows these pointers to tell where a bad value stands.
 */
#include "framework/json/json_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/util/string_extention.h"

namespace ZtFramework {
namespace {

using Json = nlohmann::json;

std::optional<int64_t> WholeNumber(const Json& value) {
  constexpr double kLimit = 0x1p63;
  if (value.is_string()) return TryParse<int64_t>(value.get_ref<const std::string&>());
  // Must come before the integer test, which also accepts unsigned values: one above INT64_MAX
  // would turn negative in the conversion.
  if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX) return std::nullopt;
  if (value.is_number_integer()) return value.get<int64_t>();
  if (!value.is_number_float()) return std::nullopt;
  const auto number = value.get<double>();
  // A fraction is refused, so 2.0 reads as 2 but 2.5 gives nothing. The limit is 2^63, which a
  // double holds exactly, unlike INT64_MAX, and it keeps the cast below from overflowing.
  if (number != std::trunc(number) || std::abs(number) >= kLimit) return std::nullopt;
  return static_cast<int64_t>(number);
}

}  // namespace

void JsonReader::Parse(std::string_view text, const Visitor& visit) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& error) {
    // The library starts its messages with a tag in brackets; only the text after it is kept.
    const std::string_view message = error.what();
    throw JsonError(std::string(message.substr(message.find("] ") + 2)));
  }
  // Outside the try block, so errors thrown by the visitor pass through unchanged.
  visit(JsonReader(root, nullptr, {}, 0));
}

bool JsonReader::IsNull() const { return value_->is_null(); }
bool JsonReader::IsText() const { return value_->is_string(); }

bool JsonReader::AsBool() const {
  if (value_->is_boolean()) return value_->get<bool>();
  // A number other than 0 is true, even 0.5, but a text must spell out one of the two words.
  if (value_->is_number()) return value_->get<double>() != 0;
  if (IsText() && EqualsIgnoreCase(AsText(), "true")) return true;
  if (IsText() && EqualsIgnoreCase(AsText(), "false")) return false;
  Expected("true or false");
}

int64_t JsonReader::AsInteger(int64_t min, int64_t max) const {
  const std::optional<int64_t> number = WholeNumber(*value_);
  if (!number) Expected("a whole number");
  if (*number < min || *number > max) Expected(fmt::format("a number from {} to {}", min, max));
  return *number;
}

double JsonReader::AsNumber() const {
  if (value_->is_number()) return value_->get<double>();
  const std::optional<double> number = IsText() ? TryParse<double>(AsText()) : std::nullopt;
  if (!number) Expected("a number");
  return *number;
}

std::string JsonReader::AsText() const {
  if (value_->is_structured()) Expected("a text");
  // Numbers, booleans and null come back as their JSON spelling, so 12 gives "12".
  return IsText() ? value_->get<std::string>() : value_->dump();
}

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
  if (!value_->is_object()) Expected("an object");
  const auto& members = value_->get_ref<const Json::object_t&>();
  auto found = members.find(name);
  if (found == members.end()) {
    // The slower scan runs only without an exact match and takes the first hit in key order: for
    // "id", "ID" wins over "Id".
    found = std::ranges::find_if(members, [&](const auto& member) { return EqualsIgnoreCase(member.first, name); });
  }
  if (found == members.end()) return std::nullopt;
  return JsonReader(found->second, this, found->first, 0);
}

void JsonReader::ForEachElement(const Visitor& visit) const {
  if (!value_->is_array()) Expected("a list");
  size_t row = 0;
  // Rows start at 1, since Place takes 0 to mean a member with a key.
  for (const Json& element : *value_) visit(JsonReader(element, this, {}, ++row));
}

void JsonReader::ForEachMember(const Visitor& visit) const {
  if (!value_->is_object()) Expected("an object");
  for (const auto& [key, member] : value_->get_ref<const Json::object_t&>()) visit(JsonReader(member, this, key, 0));
}

int64_t JsonReader::IntegerKey() const {
  const std::optional<int64_t> number = TryParse<int64_t>(key_);
  if (!number) throw JsonError(Place() + "expected a whole number as the key");
  return *number;
}

void JsonReader::Expected(std::string_view what) const {
  // A list or object is only named: printing it would recurse as deep as outside input nests.
  const std::string found = value_->is_structured() ? fmt::format("an {}", value_->type_name()) : value_->dump();
  throw JsonError(fmt::format("{}expected {}, found {}", Place(), what, found));
}

std::string JsonReader::Place() const {
  if (!parent_) return {};
  // The root adds nothing, and each level below adds its row or key: a bad `count` in the second
  // element of `items` gives "items: row 2: count: ".
  return parent_->Place() + (row_ > 0 ? fmt::format("row {}: ", row_) : fmt::format("{}: ", key_));
}

}  // namespace ZtFramework
