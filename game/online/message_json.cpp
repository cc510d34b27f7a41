/*
 * Converts protobuf messages to JSON and back, with schema field names turned into capitalised
 * member names. Write walks the descriptor and emits every field, set or not, in schema order, and
 * ValueText calls it again for nested messages. Read parses the text, renames its members to the
 * schema's names and hands the result to ReadStrict, which relies on protobuf's own JSON parser.
 * MemberName serves both directions, so a change to it alters what is written and what is
 * recognised.
 */
#include "game/online/message_json.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>
#include <strings.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace ZtGame::MessageJson {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using nlohmann::json;

// Drops each underscore and capitalises the letter after it, as well as the first letter:
// `next_time` becomes `NextTime`. Other letters keep their case.
std::string MemberName(const FieldDescriptor& field) {
  std::string name;
  bool startsWord = true;
  // The letter is unsigned because toupper is undefined for negative values other than EOF.
  for (const unsigned char letter : field.name()) {
    if (letter != '_') name += static_cast<char>(startsWord ? std::toupper(letter) : letter);
    startsWord = letter == '_';
  }
  return name;
}

std::string FloatText(float value) {
  // JSON has no literals for these values, so they are written as the quoted names that protobuf's
  // JSON mapping uses.
  if (!std::isfinite(value)) return std::isnan(value) ? "\"NaN\"" : value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  const std::string text = fmt::to_string(value);
  // A whole number gets a fraction, so that 3 is written as 3.0, while 0.5 and 1e+20 stay as they
  // are.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

// The field's value, or element `index` of a repeated field.
std::string ValueText(const Message& owner, const FieldDescriptor* field, int index = 0) {
  const auto& get = *owner.GetReflection();
  const bool repeated = field->is_repeated();
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return fmt::to_string(repeated ? get.GetRepeatedInt32(owner, field, index) : get.GetInt32(owner, field));
    case FieldDescriptor::CPPTYPE_INT64:
      // Written as a bare number, where protobuf's own printer would quote a 64-bit value.
      return fmt::to_string(repeated ? get.GetRepeatedInt64(owner, field, index) : get.GetInt64(owner, field));
    case FieldDescriptor::CPPTYPE_FLOAT:
      return FloatText(repeated ? get.GetRepeatedFloat(owner, field, index) : get.GetFloat(owner, field));
    case FieldDescriptor::CPPTYPE_BOOL:
      return fmt::to_string(repeated ? get.GetRepeatedBool(owner, field, index) : get.GetBool(owner, field));
    case FieldDescriptor::CPPTYPE_STRING:
      // The JSON library does the quoting and escaping. Its replace mode substitutes invalid
      // UTF-8, on which the default mode would throw.
      return json(repeated ? get.GetRepeatedString(owner, field, index) : get.GetString(owner, field))
          .dump(-1, ' ', false, json::error_handler_t::replace);
    case FieldDescriptor::CPPTYPE_MESSAGE:
      if (repeated) return Write(get.GetRepeatedMessage(owner, field, index));
      // An unset message becomes null instead of an object of defaults. This also ends the
      // recursion for a message type that contains itself.
      return get.HasField(owner, field) ? Write(get.GetMessage(owner, field)) : "null";
    // Doubles, unsigned numbers and enums end up here, so adding such a field to a schema makes
    // Write throw for that message.
    default: throw std::invalid_argument("No JSON form for the type of " + field->full_name());
  }
}

// Keys are 32-bit numbers. They are sorted, so that one message always gives one text.
std::string MapText(const Message& owner, const FieldDescriptor* field) {
  std::map<int, std::string> values;
  // Reflection presents a map as a repeated field of entry messages, each with a key and a value
  // field.
  for (int i = 0; i < owner.GetReflection()->FieldSize(owner, field); ++i) {
    const Message& entry = owner.GetReflection()->GetRepeatedMessage(owner, field, i);
    const int key = entry.GetReflection()->GetInt32(entry, entry.GetDescriptor()->map_key());
    values[key] = ValueText(entry, entry.GetDescriptor()->map_value());
  }
  std::vector<std::string> members;
  // JSON member names are strings, so the number is quoted: key 7 with value 1.5 gives "7":1.5.
  for (const auto& [key, value] : values) members.push_back(fmt::format("\"{}\":{}", key, value));
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::string FieldText(const Message& owner, const FieldDescriptor* field) {
  // This test comes first because a map field also counts as repeated and would otherwise be
  // written as an array.
  if (field->is_map()) return MapText(owner, field);
  if (!field->is_repeated()) return ValueText(owner, field);
  std::vector<std::string> elements;
  for (int i = 0; i < owner.GetReflection()->FieldSize(owner, field); ++i)
    elements.push_back(ValueText(owner, field, i));
  return fmt::format("[{}]", fmt::join(elements, ","));
}

const FieldDescriptor* FindField(const Descriptor& type, const std::string& member) {
  for (int i = 0; i < type.field_count(); ++i) {
    // Case is ignored, so both `nextTime` and `NextTime` find `next_time`. The spelling with the
    // underscore does not match, since MemberName has removed it.
    if (strcasecmp(MemberName(*type.field(i)).c_str(), member.c_str()) == 0) return type.field(i);
  }
  return nullptr;
}

// Renames the members of an object to the schema's field names, which protobuf's own parser understands.
json WithSchemaNames(json object, const Descriptor* type) {
  // The type is null for a field that holds no message, so numbers, strings and nulls come back
  // unchanged and end the recursion.
  if (!type || !object.is_object()) return object;
  json renamed = json::object();
  for (auto& [member, value] : object.items()) {
    const FieldDescriptor* field = FindField(*type, member);
    // Members that the schema lacks are left out, because protobuf's parser by default fails on
    // names it does not know.
    if (!field) continue;
    // For a map, the type that counts is that of its values, not that of the entry message.
    const Descriptor* inner = (field->is_map() ? field->message_type()->map_value() : field)->message_type();
    if (field->is_repeated()) {
      // Looping over a JSON object visits its values, so this serves maps as well as arrays and
      // leaves the map's keys alone.
      for (json& element : value) element = WithSchemaNames(std::move(element), inner);
    } else {
      value = WithSchemaNames(std::move(value), inner);
    }
    renamed[field->name()] = std::move(value);
  }
  return renamed;
}

}  // namespace

std::string Write(const Message& message) {
  const Descriptor& type = *message.GetDescriptor();
  std::vector<std::string> members;
  for (int i = 0; i < type.field_count(); ++i) {
    members.push_back(fmt::format("\"{}\":{}", MemberName(*type.field(i)), FieldText(message, type.field(i))));
  }
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

bool Read(std::string_view text, Message& message) {
  // The text comes from a server, and writing JSON back out recurses as deep as it nests.
  constexpr int kDeepest = 16;
  // Returning false makes the parser discard that value, so a text that nests too deep loses its
  // innermost parts and the rest is still read.
  const auto shallow = [](int depth, json::parse_event_t, json&) { return depth <= kDeepest; };
  json parsed = json::parse(text, shallow, /*allow_exceptions=*/false);
  // With exceptions off, malformed text yields a discarded value, which fails this test just as an
  // array or a bare number does.
  if (!parsed.is_object()) return false;
  const std::string renamed = WithSchemaNames(std::move(parsed), message.GetDescriptor()).dump();
  return ReadStrict(renamed, message);
}

bool ReadStrict(std::string_view text, Message& message) {
  // Takes a field's schema name or its lowerCamelCase form, and fails on an unknown member instead
  // of skipping it as Read does.
  return google::protobuf::util::JsonStringToMessage(std::string(text), &message).ok();
}

}  // namespace ZtGame::MessageJson
