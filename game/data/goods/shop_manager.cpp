/*
 * Exposes the store's product rows as a read-only view of the shared configuration table.
 */
#include "game/data/goods/shop_manager.h"

#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"

namespace ZtGame {

std::span<const ShopConig> ShopManager::AllShopConfig() const {
  return TableRows<ShopConig>(Configs::GOOLGE_STORE_ITEMS_CONFIG);
}

}  // namespace ZtGame
