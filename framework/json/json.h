#pragma once

#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"
#include "framework/json/record.h"

// Converts between JSON and booleans, numbers, enumerations (as numbers), texts, optionals, vectors, maps with text
// or integer keys, and records listed with ZT_RECORD.
namespace ZtFramework {

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

// Calls `visit(name, field)` for each listed field of `record`, inherited ones first.
template <class Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
  using Fields = boost::describe::describe_members<std::remove_const_t<Record>,
                                                   boost::describe::mod_public | boost::describe::mod_inherited>;
  boost::mp11::mp_for_each<Fields>([&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

// Keys match field names exactly or else without regard to case. Unknown keys are skipped, and a missing or null
// value leaves its field as it is.
template <class T>
void ReadJson(const JsonReader& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    ReadJson(json, number);
    value = static_cast<T>(number);
  } else if constexpr (std::integral<T>) {
    constexpr auto kMax = static_cast<int64_t>(std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX));
    value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), kMax));
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(json.AsNumber());
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsText();
  } else if constexpr (DescribedRecord<T>) {
    ForEachField(value, [&](std::string_view name, auto& field) {
      if (const std::optional<JsonReader> member = json.Member(name)) ReadJson(*member, field);
    });
  } else if constexpr (requires { value.has_value(); }) {
    ReadJson(json, value.emplace());
  } else if constexpr (requires { typename T::mapped_type; }) {
    using Key = typename T::key_type;
    value.clear();
    json.ForEachMember([&](const JsonReader& member) {
      if constexpr (std::same_as<Key, std::string>) {
        ReadJson(member, value[Key(member.Key())]);
      } else {
        ReadJson(member, value[static_cast<Key>(member.IntegerKey())]);
      }
    });
  } else {
    value.clear();
    json.ForEachElement([&](const JsonReader& element) {
      typename T::value_type item{};
      ReadJson(element, item);
      value.push_back(std::move(item));
    });
  }
}

template <class T>
void WriteJson(JsonWriter& json, const T& value) {
  if constexpr (std::same_as<T, bool>) {
    json.Bool(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    json.Integer(static_cast<int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    json.Number(value);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    json.Text(value);
  } else if constexpr (DescribedRecord<T>) {
    json.BeginObject();
    ForEachField(value, [&](std::string_view name, const auto& field) {
      json.Key(name);
      WriteJson(json, field);
    });
    json.EndObject();
  } else if constexpr (requires { value.has_value(); }) {
    value ? WriteJson(json, *value) : json.Null();
  } else if constexpr (requires { value.begin()->second; }) {
    json.BeginObject();
    for (const auto& [key, member] : value) {
      if constexpr (std::convertible_to<decltype(key), std::string_view>) {
        json.Key(key);
      } else {
        json.Key(std::to_string(static_cast<int64_t>(key)));
      }
      WriteJson(json, member);
    }
    json.EndObject();
  } else {
    json.BeginArray();
    for (const auto& element : value) WriteJson(json, element);
    json.EndArray();
  }
}

// Throws JsonError for text that is malformed or does not fit T.
template <class T>
T FromJson(std::string_view text) {
  T value{};
  JsonReader::Parse(text, [&](const JsonReader& root) { ReadJson(root, value); });
  return value;
}

// Nothing for text that is malformed, null or does not fit T.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
  try {
    return FromJson<std::optional<T>>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// Fields are written in the order of their list; a sequence of pairs is written as an object in its own order.
template <class T>
std::string ToJson(const T& value, JsonWriter::Style style = JsonWriter::Style::Compact) {
  JsonWriter json(style);
  WriteJson(json, value);
  return json.Result();
}

}  // namespace ZtFramework
