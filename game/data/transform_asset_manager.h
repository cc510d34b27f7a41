#pragma once

#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "game/data/ids/enums.h"

namespace engine {
class Node;
}

namespace ZtGame {

// Lets one screen find nodes of another by name, such as the counters to which rewards fly.
class TransformAssetManager : public engine::Singleton<TransformAssetManager> {
 public:
  using NodeRef = engine::Ref<engine::Node>;

  // For nodes that outlive scenes. They hide a scene node of the same name and are never cleared.
  void SetPersistentTransform(EnumTransformName name, NodeRef node) { persistent_[EnumName(name)] = node; }
  void SetTransform(EnumTransformName name, NodeRef node) { SetTransform(EnumName(name), node); }
  void SetTransform(std::string_view name, NodeRef node) { ofScene_[std::string(name)] = node; }

  // Null for an unknown name and for a node that has been destroyed.
  NodeRef GetTransform(EnumTransformName name) const { return GetTransform(EnumName(name)); }
  NodeRef GetTransform(std::string_view name) const;

  void ClearTransform(EnumTransformName name) { ClearTransform(EnumName(name)); }
  void ClearTransform(std::string_view name) { ofScene_.erase(std::string(name)); }
  // Forgets all nodes of the scene.
  void Clean() { ofScene_.clear(); }

 private:
  engine::NameMap<NodeRef> persistent_;
  engine::NameMap<NodeRef> ofScene_;
};

}  // namespace ZtGame
