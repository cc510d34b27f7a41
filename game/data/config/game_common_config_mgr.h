#pragma once

#include <optional>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/config/common_config.h"
#include "game/data/config/reward_config.h"

namespace ZtGame {

// Gives the general tuning values and the reward packages.
class GameCommonConfigMgr : public engine::Singleton<GameCommonConfigMgr> {
 public:
  // Read once and kept, so that a downloaded table cannot change it in the middle of a run. Throws without a row.
  ZtGame::GameCommonConfig& GameCommonConfig();

  // At least 0.
  int AiUnlockLevel();
  // At least 1.
  int AiAdjustRange();
  float InitialAbilityValue();
  // At least 1.
  int CollectRangeValue();

  // Null for an id without a row.
  const std::vector<RewardItemCfg>* GetRewardInfoById(int id) const;

 private:
  std::optional<ZtGame::GameCommonConfig> gameCommonConfig_;
};

}  // namespace ZtGame
