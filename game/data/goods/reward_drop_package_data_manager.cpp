/*
 * Grants reward packages to the player. The weighted overload only picks an id and hands it to the
 * one that grants, which fetches the package, adds it to the assets and then reports it.
 */
#include "game/data/goods/reward_drop_package_data_manager.h"

#include "game/data/config/game_common_config_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/goods/weighted_draw.h"

namespace ZtGame {

void RewardDropPackageDataManager::AddPackageToUser(int dropId, std::vector<RewardItemCfg>* rewards) const {
  const std::optional<std::vector<RewardItemCfg>> package = GetItemRewards(dropId);
  if (!package) return;
  UserAssetMgrExd::AddItemsWithQuality(*package);
  // Appending keeps earlier entries, so one list can gather several grants.
  if (rewards) rewards->insert(rewards->end(), package->begin(), package->end());
}

void RewardDropPackageDataManager::AddPackageToUser(std::span<const ItemWeight> dropIds,
                                                    std::vector<RewardItemCfg>* rewards) const {
  const ItemWeight* drop = DrawByWeight(dropIds);
  if (drop && drop->GoodsId > 0) AddPackageToUser(drop->GoodsId, rewards);
}

std::optional<std::vector<RewardItemCfg>> RewardDropPackageDataManager::GetItemRewards(int dropId) const {
  const std::vector<RewardItemCfg>* package = GameCommonConfigMgr::Instance().GetRewardInfoById(dropId);
  if (!package) return std::nullopt;
  // A copy is returned, and a package with no rewards still counts as found, unlike an unknown id.
  return *package;
}

}  // namespace ZtGame
