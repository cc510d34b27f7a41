/*
 * Rolls a chest slot by slot, each slot drawing only from goods that no earlier slot has given, so
 * the order of the slots affects the outcome.
 */
#include "game/data/goods/chest_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"

namespace ZtGame {

std::span<const ChestConfig> ChestManager::AllChestConfig() const {
  return TableRows<ChestConfig>(Configs::MATCH_TBOCEANCHESTCONFIG);
}

std::vector<UserAssetItem> ChestManager::OpenOceanChest(const ChestConfig& chest) const {
  std::vector<UserAssetItem> contents;
  for (const ChestItem& slot : chest.Items) {
    std::vector<int> candidates;
    for (const int id : slot.GoodsIds) {
      // With slots {1, 2} and {2, 3}, a first draw of 2 leaves only 3 for the second. The check
      // against candidates stops an id listed twice in one slot from doubling its chance.
      const bool isRepeat = FindBy(contents, &UserAssetItem::id, id) || std::ranges::count(candidates, id) > 0;
      if (!isRepeat) candidates.push_back(id);
    }
    // A slot whose goods are all taken adds nothing, so the result can be shorter than the chest's
    // slot list.
    if (const auto item = ParseChestItemToUserAssetItem(candidates, slot.Num)) contents.push_back(*item);
  }
  return contents;
}

std::optional<UserAssetItem> ChestManager::ParseChestItemToUserAssetItem(std::span<const int> goodsIds,
                                                                         int count) const {
  if (goodsIds.empty()) return std::nullopt;
  return UserAssetItem{.id = goodsIds.size() == 1 ? goodsIds.front() : engine::Random::Element(goodsIds),
                       .Quantity = count};
}

}  // namespace ZtGame
