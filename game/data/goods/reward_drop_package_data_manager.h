#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/config/reward_config.h"

namespace ZtGame {

// Grants the packages of "game_rewardconfig". What was granted is appended to `rewards` when that is given.
class RewardDropPackageDataManager : public engine::Singleton<RewardDropPackageDataManager> {
 public:
  void AddPackageToUser(int dropId, std::vector<RewardItemCfg>* rewards = nullptr) const;
  // Grants one package drawn by weight; an entry with an id of 0 or below is a blank.
  void AddPackageToUser(std::span<const ItemWeight> dropIds, std::vector<RewardItemCfg>* rewards = nullptr) const;
  // Nothing for an id without a row.
  std::optional<std::vector<RewardItemCfg>> GetItemRewards(int dropId) const;
};

}  // namespace ZtGame
