#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/data/config/reward_config.h"
#include "game/data/ids/enums.h"
#include "game/data/ids/goods_ids.h"

namespace ZtGame {

// A reward as the shows present it.
struct RewardItem {
  int SortType = 0;       // shows lay rewards out in ascending order
  int ItemCount = 0;      // set for coins and cards only
  std::string ShowLocal;  // the count badge, or a card's name; empty for none
  int ItemId = 0;         // 0 marks an empty record
  bool IsTimeGoods = false;
  std::string ItemIconName;
  bool IsNew = false;                          // a card that the collection did not have
  EnumGoodType GoodType = EnumGoodType::Coin;  // picks the counter to which it flies

  bool IsCard() const { return ItemId > GoodsIDs::CardCollectionStartId; }
};

// The most goods that a chest lays out.
inline constexpr int kMaxChestRewards = 9;

// An empty record for goods without a row.
RewardItem GoodsToRewardItem(int goodsId, int count);
// The same, but it knows cards too.
RewardItem ToRewardItem(const RewardItemCfg& reward);
// Leaves out goods without a row, and stops at the goods that fill the chest.
std::vector<RewardItem> ToChestRewards(std::span<const RewardItemCfg> rewards);

}  // namespace ZtGame
