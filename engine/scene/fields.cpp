/*
 * Sets a component's described fields from text, copies them to another component and looks up
 * methods by name. Each field entry carries parse and copy functions for its own type, so the code
 * here passes untyped pointers along.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/type_name.h"

namespace engine {

void Fields::Set(std::string_view name, std::string_view text) {
  const auto field = std::ranges::find(fields_, name, &Field::name);
  if (field != fields_.end()) return field->parse(*field, text, component_.GetNode());
  std::string known;
  for (const Field& other : fields_) known += fmt::format(" {}", other.name);
  throw ContentError(fmt::format("{} has no such field; it has:{}", TypeName(typeid(component_)), known));
}

void Fields::CopyFrom(const Fields& source, const CloneMap& copies) {
  // Pairs fields by position, so both components must describe the same fields in the same order.
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i].copy(fields_[i].value, source.fields_[i].value, copies);
}

Action Fields::FindMethod(std::string_view name) const {
  const auto method = std::ranges::find(methods_, name, &std::pair<std::string_view, Action>::first);
  return method == methods_.end() ? Action() : method->second;
}

// Null for an object that is not among the copies; `Redirect` then leaves the reference on the
// original.
Object* Fields::FindCopy(const Object* original, const CloneMap& copies) {
  const auto pair = std::ranges::find(copies, original, &CloneMap::value_type::first);
  return pair == copies.end() ? nullptr : pair->second;
}

Action FindMethod(Node& node, std::string_view name) {
  for (const auto& component : node.Components()) {
    // Within a node the first component that has the method wins, and parents are asked only after
    // all of them.
    if (Action method = Fields(*component).FindMethod(name)) return method;
  }
  return node.Parent() ? FindMethod(*node.Parent(), name) : Action();
}

}  // namespace engine
