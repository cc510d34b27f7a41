/*
 * Finds a node by name, trying the persistent nodes before those of the scene, and returns null
 * when neither map holds it.
 */
#include "game/data/transform_asset_manager.h"

namespace ZtGame {

TransformAssetManager::NodeRef TransformAssetManager::GetTransform(std::string_view name) const {
  for (const auto* nodes : {&persistent_, &ofScene_}) {
    if (const auto found = nodes->find(name); found != nodes->end()) return found->second;
  }
  return nullptr;
}

}  // namespace ZtGame
