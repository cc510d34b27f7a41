#pragma once

#include <string>
#include <vector>

namespace engine {

// One attribute, with the "file:line" that it came from.
struct BlueprintValue {
  std::string name;
  std::string text;
  std::string origin;
};

struct ComponentBlueprint {
  std::string type;
  std::string origin;
  std::vector<BlueprintValue> values;
};

// A template after its inclusions, parameters and overrides have been worked out.
struct Blueprint {
  std::string name;
  std::vector<BlueprintValue> values;
  std::vector<ComponentBlueprint> components;
  std::vector<Blueprint> children;
  // Came in through `use`, so an element of the same name overrides it in place of adding a twin.
  bool included = false;
};

}  // namespace engine
