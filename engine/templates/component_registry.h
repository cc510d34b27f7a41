#pragma once

#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace engine {

// The component types that templates may name. The engine's own are there from the start.
class ComponentRegistry : public Singleton<ComponentRegistry> {
 public:
  ComponentRegistry();

  // Registers each type under its class name.
  template <class... Types>
  void Add() {
    (factories_.insert_or_assign(TypeName(typeid(Types)), &MakeComponent<Types>), ...);
  }

  // Null for an unknown name.
  ComponentFactory Find(std::string_view name) const {
    const auto entry = factories_.find(name);
    return entry == factories_.end() ? nullptr : entry->second;
  }

 private:
  NameMap<ComponentFactory> factories_;
};

}  // namespace engine
