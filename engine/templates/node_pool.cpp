/*
 * Lends out template instances by name and takes them back: Take reuses an idle one or
 * instantiates another, and Release parks it below the pool's node for the next Take.
 */
#include "engine/templates/node_pool.h"

#include "engine/templates/templates.h"

namespace engine {

Node& NodePool::Take(std::string_view templateName, Node& parent) {
  auto& instances = instances_[std::string(templateName)];
  // Nodes may be destroyed while the pool still lists them, so dead ones go before the search.
  std::erase_if(instances, [](const Instance& instance) { return !instance.node || instance.node->IsDoomed(); });
  const auto idle = std::ranges::find(instances, false, &Instance::inUse);
  if (idle == instances.end()) {
    Node& node = Instantiate(templateName, parent);
    // The placement is noted before the caller can change it.
    instances.push_back({node, node.GetPlacement()});
    return node;
  }
  idle->inUse = true;
  Node& node = *idle->node;
  node.SetParent(parent, KeepPlace::Local);
  node.SetPlacement(idle->placement);
  node.SetActive(true);
  return node;
}

void NodePool::Release(Node& node) {
  for (auto& [name, instances] : instances_) {
    const auto instance = std::ranges::find(instances, &node, [](const Instance& other) { return other.node.Get(); });
    if (instance == instances.end()) continue;
    instance->inUse = false;
    node.SetActive(false);
    return node.SetParent(GetNode(), KeepPlace::Local);
  }
  node.Destroy();
}

}  // namespace engine
