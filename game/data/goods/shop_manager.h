#pragma once

#include <span>

#include "engine/core/singleton.h"
#include "game/data/config/goods_config.h"

namespace ZtGame {

// Reads the products of the store.
class ShopManager : public engine::Singleton<ShopManager> {
 public:
  std::span<const ShopConig> AllShopConfig() const;
};

}  // namespace ZtGame
