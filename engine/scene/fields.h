#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/field_traits.h"

namespace engine {

// Pairs of an original node or component and its copy.
using CloneMap = std::vector<std::pair<const Object*, Object*>>;

// The fields and methods of one component by name, as its `Describe` lists them:
//
//     fields("speed", speed_);
//     fields.Choice("side", side_, "left right");
//     fields.Method("OnClose", this, &Door::Close);
class Fields {
 public:
  explicit Fields(Component& component) : component_(component) { component.Describe(*this); }

  template <class T>
  void operator()(std::string_view name, T& value) {
    const auto parse = [](const Field& field, std::string_view text, Node& node) {
      *static_cast<T*>(field.value) = FieldTraits<T>::Parse(text, node);
    };
    fields_.push_back({name, &value, parse, &Copy<T>, {}});
  }

  // An enumeration whose values count from 0, written as one of `names` (separated by spaces).
  template <class Enum>
  void Choice(std::string_view name, Enum& value, std::string_view names) {
    const auto parse = [](const Field& field, std::string_view text, Node&) {
      *static_cast<Enum*>(field.value) = static_cast<Enum>(ParseChoice(text, field.choices));
    };
    fields_.push_back({name, &value, parse, &Copy<Enum>, names});
  }

  void Method(std::string_view name, Action method) { methods_.emplace_back(name, std::move(method)); }
  template <class Owner, class Base>
  void Method(std::string_view name, Owner* owner, void (Base::*method)()) {
    Method(name, [owner, method] { (owner->*method)(); });
  }

  // Throws a ContentError for an unknown name or a bad value.
  void Set(std::string_view name, std::string_view text);
  // `source` describes a component of the same type.
  void CopyFrom(const Fields& source, const CloneMap& copies);
  // Empty when the component has no such method.
  Action FindMethod(std::string_view name) const;

 private:
  struct Field {
    std::string_view name;
    void* value;
    void (*parse)(const Field&, std::string_view, Node&);
    void (*copy)(void* to, const void* from, const CloneMap&);
    std::string_view choices;
  };

  template <class T>
  static void Copy(void* to, const void* from, const CloneMap& copies) {
    Redirect(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
  }
  template <class T>
  static void Redirect(T&, const CloneMap&) {}
  template <class T>
  static void Redirect(Ref<T>& ref, const CloneMap& copies) {
    if (Object* copy = FindCopy(ref.Get(), copies)) ref = static_cast<T*>(copy);
  }
  template <class T>
  static void Redirect(std::vector<Ref<T>>& list, const CloneMap& copies) {
    for (Ref<T>& ref : list) Redirect(ref, copies);
  }
  static Object* FindCopy(const Object* original, const CloneMap& copies);

  Component& component_;
  std::vector<Field> fields_;
  std::vector<std::pair<std::string_view, Action>> methods_;
};

// The method of that name on a component of `node` or else of the nearest node above it; empty when there is none.
Action FindMethod(Node& node, std::string_view name);

}  // namespace engine
