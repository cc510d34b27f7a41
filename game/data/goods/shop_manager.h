#pragma once

#include <span>

#include "engine/core/singleton.h"
#include "game/data/config/goods_config.h"

namespace ZtGame {

// Reads the products of the store.
class ShopManager : public engine::Singleton<ShopManager> {
 public:
  std::span<const ShopConig> AllShopConfig() const;

  // Ownership is kept by the store and the inventory, so a purchase leaves nothing to record here.
  void SaveOncePackCache(const ShopConig&) {}
  void PurchaseSucceed(const ShopConig&) {}
};

}  // namespace ZtGame
