#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The type's name as it is written in code, with its namespaces.
std::string FullTypeName(const std::type_info& type);

// The name of a class without its namespaces and template arguments.
std::string TypeName(const std::type_info& type);

}  // namespace engine
