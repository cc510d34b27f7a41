#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/singleton.h"
#include "game/data/config/update_config.h"
#include "game/data/ids/const.h"

namespace ZtGame::Const {

// Values that one screen leaves for another.
struct SharedSlots : engine::Singleton<SharedSlots> {
  glm::vec2 PlayLevelWorldPos{};            // the world point above the lobby's start button
  ZtGame::HotUpdateConfig HotUpdateConfig;  // the downloaded tables in force
  int PurchaseProduct = 0;                  // 1 once a purchase was started from the remove-ads offer
  int OpenType = 0;                         // the remove-ads offer was opened 1 automatically, 2 by the player
  std::optional<RewardFlyTable> EnumRewardFlyToWhere;
};

inline SharedSlots& Slots() { return SharedSlots::Instance(); }

}  // namespace ZtGame::Const
