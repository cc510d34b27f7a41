/*
 * Loads the general tuning row on first use and lets the small getters read from that copy, some
 * with a lower bound. Reward packages bypass the copy and are searched in their table on each
 * call.
 */
#include "game/data/config/game_common_config_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"

namespace ZtGame {

GameCommonConfig& GameCommonConfigMgr::GameCommonConfig() {
  if (!gameCommonConfig_) {
    // The namespace is spelled out because inside the class the method of the same name hides the
    // type.
    const auto rows = TableRows<ZtGame::GameCommonConfig>("game_commonconfig");
    if (rows.empty()) throw std::runtime_error("game_commonconfig: the table has no row");
    gameCommonConfig_ = rows.front();
  }
  return *gameCommonConfig_;
}

int GameCommonConfigMgr::AiUnlockLevel() { return std::max(GameCommonConfig().AiUnlockLevel, 0); }

// A table value of 0 or -5 comes out as 1.
int GameCommonConfigMgr::AiAdjustRange() { return std::max(GameCommonConfig().AiAdjustRange, 1); }

float GameCommonConfigMgr::InitialAbilityValue() { return GameCommonConfig().InitialAbilityValue; }

int GameCommonConfigMgr::CollectRangeValue() { return std::max(GameCommonConfig().BackLevelCount, 1); }

const std::vector<RewardItemCfg>* GameCommonConfigMgr::GetRewardInfoById(int id) const {
  const GameRewardInfo* row =
      FindBy(TableRows<GameRewardInfo>(Configs::DROP_REWARD_CONFIG), &GameRewardInfo::RewardId, id);
  return row ? &row->Rewards : nullptr;
}

}  // namespace ZtGame
