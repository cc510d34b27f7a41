#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/content_files.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"

namespace engine {

// How a type is written in content files. `Parse` gets the node that the text belongs to, and throws a ContentError
// that says what was expected. Specialise it to give templates a new kind of field.
template <class T>
struct FieldTraits;

// The same for types that need no node.
template <class T>
T ParseValue(std::string_view text);

// "true", "12", "0.5", "3 4" (or "3" for both), "0 0 90" (or "90" for z), "#RRGGBB[AA]", "left bottom right top" (or
// "3").
template <>
bool ParseValue(std::string_view text);
template <>
int ParseValue(std::string_view text);
template <>
float ParseValue(std::string_view text);
template <>
std::string ParseValue(std::string_view text);
template <>
Vec2 ParseValue(std::string_view text);
template <>
Vec3 ParseValue(std::string_view text);
template <>
Color ParseValue(std::string_view text);
template <>
Edges ParseValue(std::string_view text);

// The position of `text` among `names`, which are separated by spaces.
int ParseChoice(std::string_view text, std::string_view names);

template <class T>
struct FieldTraits {
  static T Parse(std::string_view text, Node&) { return ParseValue<T>(text); }
};

// A path from the component's node, to a node or to the node that carries a component.
template <class T>
struct FieldTraits<Ref<T>> {
  static Ref<T> Parse(std::string_view path, Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return node.At(path);
    } else {
      return node.At<T>(path);
    }
  }
};

template <class T>
struct FieldTraits<std::optional<T>> {
  static std::optional<T> Parse(std::string_view text, Node& node) { return FieldTraits<T>::Parse(text, node); }
};

// Elements separated by commas.
template <class T>
struct FieldTraits<std::vector<T>> {
  static std::vector<T> Parse(std::string_view text, Node& node) {
    std::vector<T> list;
    for (const std::string_view element : SplitWords(text, ",")) list.push_back(FieldTraits<T>::Parse(element, node));
    return list;
  }
};

}  // namespace engine
