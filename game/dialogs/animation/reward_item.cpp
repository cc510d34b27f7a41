/*
 * Turns configured rewards into the records that the reward shows display. ToRewardItem is the
 * entry for a single reward: ids from the start of the cards onwards are built there, and lower
 * ids go through GoodsToRewardItem, which reads the goods table. ToChestRewards runs a whole list
 * through it, dropping empty records and limiting the length.
 */
#include "game/dialogs/animation/reward_item.h"

#include "engine/text/string_table.h"
#include "game/data/goods/goods_mgr.h"

namespace ZtGame {
namespace {

constexpr int kCardSortType = 1000;

int SortTypeOf(const GoodsConfig& goods) {
  using namespace GoodsIDs;
  // The first match wins, so the coin is tested before the ranges. Goods that match none of the
  // tests sort by the type in their row.
  const int id = goods.Id;
  if (id == CoinId) return 1;
  if (id >= GourGlassId && id < CardCollectionStartId) return 3;
  if (id >= EighthSpaceId && id <= MagicHatInfiniteId) return 4;
  if (id == PearlId) return 99;
  if (id == LifeId || id == LifeInfiniteId) return 100;
  return goods.Goodtype;
}

bool ConvertsAsCard(const RewardItemCfg& reward) { return reward.GoodsId >= GoodsIDs::CardCollectionStartId; }

}  // namespace

RewardItem GoodsToRewardItem(int goodsId, int count) {
  const GoodsMgr& goodsMgr = GoodsMgr::Instance();
  const GoodsConfig* goods = goodsMgr.GetGoodsItemById(goodsId);
  if (!goods) return {};
  RewardItem item{.SortType = SortTypeOf(*goods),
                  .ItemId = goodsId,
                  .IsTimeGoods = goodsMgr.IsTimeGood(goodsId),
                  .ItemIconName = goods->Image2,
                  .GoodType = static_cast<EnumGoodType>(goods->Goodtype)};
  // Coins carry their number in ItemCount and get no badge text: 250 coins give ItemCount 250 and
  // an empty ShowLocal. Other goods leave ItemCount at 0, and a single untimed one has no badge
  // either.
  if (goodsId == GoodsIDs::CoinId) {
    item.ItemIconName = "goods_coin_1001";
    item.ItemCount = count;
  } else if (item.IsTimeGoods || count > 1) {
    item.ShowLocal = goodsMgr.GoodsCountShowInOceanChest(goodsId, count);
  }
  return item;
}

RewardItem ToRewardItem(const RewardItemCfg& reward) {
  if (!ConvertsAsCard(reward)) return GoodsToRewardItem(reward.GoodsId, reward.Num);
  const std::string name = "card_" + std::to_string(reward.GoodsId);
  RewardItem card{.SortType = kCardSortType,
                  .ItemCount = reward.Num,
                  .ItemId = reward.GoodsId,
                  .ItemIconName = name,
                  .GoodType = EnumGoodType::Others};
  // ConvertsAsCard includes the first id of the range, while IsCard leaves it out, so that one id
  // takes the other branch.
  if (card.IsCard()) {
    card.ShowLocal = engine::Localize(name);
  } else {
    // The id at which the cards begin is the save-the-fish heart, which has no card's name or picture.
    card.ItemIconName = "goods_fish_heart";
  }
  return card;
}

std::vector<RewardItem> ToChestRewards(std::span<const RewardItemCfg> rewards) {
  std::vector<RewardItem> items;
  for (const RewardItemCfg& reward : rewards) {
    RewardItem item = ToRewardItem(reward);
    if (item.ItemId == 0) continue;
    items.push_back(std::move(item));
    // Only goods can end the loop. With eight goods followed by two cards the list grows to ten,
    // whereas a ninth good straight after the eight stops it at nine.
    if (!ConvertsAsCard(reward) && std::ssize(items) >= kMaxChestRewards) break;
  }
  return items;
}

}  // namespace ZtGame
