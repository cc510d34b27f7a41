#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/config/reward_config.h"
#include "game/prelude.h"

namespace ZtGame {

// A store product together with the package that comes with it.
struct JungleItemData {
  int DataConfigId = 0;
  std::string Iapid;
  int RewardDropId = 0;
  std::optional<std::vector<RewardItemCfg>> Rewards;
};

// The remove-ads offer; without its shop row only the id is set.
JungleItemData GetPromotedRemoveAd();

// Whether the store sells the offer and the tables say what it gives.
bool IsRemoveAdOnSale();

bool OwnsNoAds();

// The store product whose package is the first to hold this good.
std::optional<std::string> GetDropIdWithRight(int rightVal);

}  // namespace ZtGame
