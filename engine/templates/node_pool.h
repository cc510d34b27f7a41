#pragma once

#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/node.h"

namespace engine {

// Keeps instances of templates for reuse, inactive and below its own node.
class NodePool : public Component {
 public:
  // An active instance under `parent`, placed as its template says. Its components keep the state of their last use.
  Node& Take(std::string_view templateName, Node& parent);
  // Takes back an instance; any other node is destroyed.
  void Release(Node& node);

 private:
  struct Instance {
    Ref<Node> node;
    Placement placement;
    bool inUse = true;
  };

  NameMap<std::vector<Instance>> instances_;
};

}  // namespace engine
