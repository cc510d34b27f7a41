#pragma once

#include <vector>

#include "game/data/config/reward_config.h"

namespace ZtGame::AdapterRewardItemCfg {

// Makes a reward row of each element of `source` by calling `fill(row, element)`.
template <class Source, class Fill>
std::vector<RewardItemCfg> Adapter(const Source& source, Fill fill) {
  std::vector<RewardItemCfg> rows;
  for (const auto& element : source) fill(rows.emplace_back(), element);
  return rows;
}

}  // namespace ZtGame::AdapterRewardItemCfg
