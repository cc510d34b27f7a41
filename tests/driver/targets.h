#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tests {

// What is on the screen, as a finger would find it. Points are screen points.

// All active nodes below the root, in the order of the tree.
std::vector<engine::Node*> ActiveNodes();
// Whether the node's path ends in these whole names.
bool HasPath(const engine::Node& node, std::string_view path);
// Those whose path ends in `path`.
std::vector<engine::Node*> FindAllActive(std::string_view path);

// The node whose graphic catches the pointer there, or null.
engine::Node* TopmostAt(engine::Vec2 point);
// True when a press there goes to the node, to something in it, or to the button that it is part of.
bool Reaches(engine::Vec2 point, engine::Node& node);
// A point that reaches the node: its centre if that is free.
std::optional<engine::Vec2> TapPoint(engine::Node& node);

bool IsDisabledButton(const engine::Node& node);
// True for a node that itself handles presses, is not disabled, and can be reached.
bool IsTappable(engine::Node& node);

}  // namespace tests
