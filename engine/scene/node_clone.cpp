/*
 * Copies a node subtree in two passes. The first builds the twin nodes and components and lists
 * each original beside its copy. The second copies component fields with that whole list at hand,
 * and only then are the copy's components created.
 */
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

Node& Node::CloneShape(Node& parent, CloneMap& copies) const {
  const std::vector<Node*> children = Children();  // Taken first: `parent` may be this very node.
  Node& copy = parent.AddChild(name_);
  copy.tag_ = tag_;
  copy.SetPlacement(placement_);
  copy.SetActive(activeSelf_);
  copies.emplace_back(this, &copy);
  for (const auto& component : components_) {
    Component& twin = copy.Attach(component->factory_);
    twin.enabled_ = component->enabled_;
    copies.emplace_back(component.get(), &twin);
  }
  for (const Node* child : children) {
    // A child already marked for destruction is left out, with everything below it.
    if (!child->doomed_) child->CloneShape(copy, copies);
  }
  return copy;
}

Node& Node::Clone(Node& parent) const {
  CloneMap copies;
  Node& copy = CloneShape(parent, copies);
  for (const auto& [original, twin] : copies) {
    if (auto* component = dynamic_cast<Component*>(twin)) {
      Fields(*component).CopyFrom(Fields(static_cast<Component&>(const_cast<Object&>(*original))), copies);
    }
  }
  copy.CreateComponents();
  return copy;
}

}  // namespace engine
