#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/templates/blueprint.h"

namespace engine {

// True for the attributes that describe a node itself and not one of its components.
bool IsNodeAttribute(std::string_view name);

// Builds the nodes and components under `parent` and sets their fields; no hook runs.
// After a ContentError, what was built is inactive and doomed.
Node& BuildBlueprint(const Blueprint& blueprint, Node& parent);

}  // namespace engine
