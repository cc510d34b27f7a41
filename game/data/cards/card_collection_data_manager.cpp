/*
 * Keeps the record of the cards a player owns and joins it with the card table and CardRules for
 * the chest draw, the book and the milestones. A draw changes nothing; cards enter the record
 * through CollectionCard, which also marks them as new. GetCollectionUIData is more than a getter:
 * it pays the milestones reached since the saved track position. OpenCollectionDialog removes the
 * new marks, so the view has to be fetched before it if new cards are to show as such.
 */
#include "game/data/cards/card_collection_data_manager.h"

#include <algorithm>

#include "game/data/cards/card_rules.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

std::span<const CardCollectableItemCfg> AllCards() {
  return TableRows<CardCollectableItemCfg>(Configs::CARD_COLLECTABLE_CFG);
}

PCardCollection& Collection() { return UserCacheMgr::Instance().CardCollectionData(); }

bool Contains(const google::protobuf::RepeatedField<int>& cardIds, int cardId) {
  return std::find(cardIds.begin(), cardIds.end(), cardId) != cardIds.end();
}

std::vector<CollectionListItemData> ThemesOf(const PCardCollection& collection) {
  std::vector<CollectionListItemData> themes;
  for (const CardCollectableItemCfg& card : AllCards()) {
    CollectionListItemData* theme = FindBy(themes, &CollectionListItemData::ThemeId, card.ThemeId);
    // Themes appear in the order of their first card. The pointer is looked up afresh for each
    // card, since emplace_back may move the list.
    if (!theme) theme = &themes.emplace_back(CollectionListItemData{.ThemeId = card.ThemeId});
    const int cardId = CardRules::CardIdOf(card);
    theme->CardDatas.push_back({.CardId = cardId,
                                .IsNew = Contains(collection.newcards(), cardId),
                                .IsCollected = Contains(collection.collectids(), cardId),
                                .IsGoldCard = card.IsGoldCard});
  }
  return themes;
}

std::vector<ProgressAndReward> PayMilestones(PCardCollection& collection) {
  CardRules::TrackPosition position{collection.lastprogress(), collection.lastshowchestid()};
  const std::vector<ProgressAndReward> bars = CardRules::Advance(position, collection.collectids_size());
  // Advance leaves the position alone when no card was added, so nothing is paid twice.
  if (position.cards == collection.lastprogress()) return bars;

  // The new position is saved before the goods are added. Among the bars only the reached ones
  // pay; the first and last merely show progress.
  collection.set_lastprogress(position.cards);
  collection.set_lastshowchestid(position.step);
  UserCacheMgr::Instance().SaveCache();
  for (const ProgressAndReward& bar : bars) {
    if (bar.isCollected) UserAssetMgr::Instance().AddItemQuantity(bar.Rewards.GoodsId, bar.Rewards.Num);
  }
  return bars;
}

}  // namespace

std::vector<int> CardCollectionDataManager::GetRandomCardId(int needCount, int finishedLevelID) const {
  const std::vector<int> owned(Collection().collectids().begin(), Collection().collectids().end());
  return CardRules::Draw(AllCards(), owned, needCount, finishedLevelID, Random::Stream());
}

bool CardCollectionDataManager::CollectionCard(int cardId) {
  if (Contains(Collection().collectids(), cardId)) return false;
  Collection().add_collectids(cardId);
  Collection().add_newcards(cardId);
  UserCacheMgr::Instance().SaveCache();
  UserCacheMgr::Instance().MustSaveCacheSoon();
  return true;
}

std::vector<int> CardCollectionDataManager::CollectionCard(std::span<const int> cardIds) {
  std::vector<int> changeStarIds;
  for (const int cardId : cardIds) {
    // A card that comes twice in one batch is new the first time and returned the second: {5, 5}
    // without 5 owned returns {5}.
    if (!CollectionCard(cardId)) changeStarIds.push_back(cardId);
  }
  return changeStarIds;
}

bool CardCollectionDataManager::HasNewCardCollection() const { return !Collection().newcards().empty(); }

CollectionDialogViewData CardCollectionDataManager::GetCollectionUIData() {
  return {.ListItemData = ThemesOf(Collection()),
          .ProgressAndRewards = PayMilestones(Collection()),
          .IsFirstEnterDialog = Collection().isfirstenter() <= 0};
}

void CardCollectionDataManager::OpenCollectionDialog() {
  Collection().clear_newcards();
  Collection().set_isfirstenter(1);
  UserCacheMgr::Instance().SaveCache();
}

void CardCollectionDataManager::ClaimCollectionChest(int chestId) {
  // Only notes the chest; the milestone goods come from PayMilestones.
  Collection().add_chesttoken(chestId);
  UserCacheMgr::Instance().SaveCache();
}

}  // namespace ZtGame
