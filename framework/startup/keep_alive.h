#pragma once

#include <span>
#include <string_view>

#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace ZtFramework {

inline constexpr std::string_view kKeepAliveRoot = "KeepAliveObj";

// A component that lives as long as the game: on the child `NodeName` of the active node `ParentNodeName`, or on that
// parent itself when the two names are equal.
struct KeepAliveMember {
  int Order;
  std::string_view NodeName;
  std::string_view ParentNodeName;
  void (*GetOrAdd)(Node&);
};

template <class T>
KeepAliveMember KeepAlive(int order, std::string_view nodeName = kKeepAliveRoot,
                          std::string_view parentNodeName = kKeepAliveRoot) {
  return {order, nodeName, parentNodeName, [](Node& node) { node.GetOrAdd<T>(); }};
}

// Adds the members by ascending order, ties as listed, making the child nodes that are missing.
// Throws ContentError at the first whose parent is missing.
void AddKeepAliveMembers(std::span<const KeepAliveMember> members);

}  // namespace ZtFramework
