#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/config/goods_config.h"

namespace ZtGame {

// Reads the goods table and knows which goods are timed.
class GoodsMgr : public engine::Singleton<GoodsMgr> {
 public:
  // Loads the user cache and readies the tile faces.
  void Initialize();

  std::span<const GoodsConfig> GoodsItems() const;
  // Null for an id without a row.
  const GoodsConfig* GetGoodsItemById(int id) const;
  std::vector<GoodsConfig> GetAllFoods() const;

  std::span<const int> GetTimeTypeGoodsIds() const;
  bool IsTimeGood(int id) const;
  // The unlimited form of a good, or GoodsIDs::InvalidId.
  int GetBindInfiniteId(int id) const;

  // "x3", or whole hours for the minutes of a timed good: "2h".
  std::string GoodsCountShowInShop(int id, int64_t count) const;
  // "3", or hours for the minutes of a timed good: "0.5h", "2h".
  std::string GoodsCountShowInOceanChest(int id, int64_t count) const;
};

}  // namespace ZtGame
