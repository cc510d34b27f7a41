/*
 * Sorts the members by order, finds or makes the node for each, and attaches the component there.
 */
#include "framework/startup/keep_alive.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/content_files.h"
#include "engine/scene/world.h"

namespace ZtFramework {
namespace {

Node& NodeOf(const KeepAliveMember& member) {
  Node* parent = World::Instance().FindActive(member.ParentNodeName);
  if (!parent) throw ContentError(fmt::format("the first scene has no node \"{}\"", member.ParentNodeName));
  if (member.NodeName == member.ParentNodeName) return *parent;
  Node* child = parent->Find(member.NodeName);
  // Made only when missing, so members that name the same child and parent share one node, and
  // components already on it are kept.
  return child ? *child : parent->AddChild(std::string(member.NodeName));
}

}  // namespace

void AddKeepAliveMembers(std::span<const KeepAliveMember> members) {
  std::multimap<int, const KeepAliveMember*> ordered;
  for (const KeepAliveMember& member : members) ordered.emplace(member.Order, &member);
  for (const auto& [order, member] : ordered) member->GetOrAdd(NodeOf(*member));
}

}  // namespace ZtFramework
