#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/config/goods_config.h"
#include "game/data/goods/user_asset_mgr.h"

namespace ZtGame {

// Reads the ocean chests and rolls their contents.
class ChestManager : public engine::Singleton<ChestManager> {
 public:
  std::span<const ChestConfig> AllChestConfig() const;
  std::span<const ChestConfig> GetAllChestConfigs() const { return AllChestConfig(); }

  // Picks a good for each slot of the chest, none twice. Grants nothing.
  std::vector<UserAssetItem> OpenOceanChest(const ChestConfig& chest) const;
  // `count` of one of the goods; nothing for an empty list.
  std::optional<UserAssetItem> ParseChestItemToUserAssetItem(std::span<const int> goodsIds, int count) const;
};

}  // namespace ZtGame
