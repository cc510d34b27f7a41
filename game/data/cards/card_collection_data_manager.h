#pragma once

#include <span>
#include <vector>

#include "engine/core/singleton.h"
#include "game/data/cards/collection_view_data.h"

namespace ZtGame {

// Keeps the player's collectable cards and pays the milestones of the collection.
class CardCollectionDataManager : public engine::Singleton<CardCollectionDataManager> {
 public:
  // Draws the cards of a star chest without recording them; they may repeat or be owned already.
  std::vector<int> GetRandomCardId(int needCount, int finishedLevelID) const;
  // Records the card; false when it was owned already.
  bool CollectionCard(int cardId);
  // Records the cards and returns those that were owned already, which the caller changes into stars.
  std::vector<int> CollectionCard(std::span<const int> cardIds);
  bool HasNewCardCollection() const;

  // The contents of the book. Also pays the milestones reached since the last call.
  CollectionDialogViewData GetCollectionUIData();
  // Notes that the player has seen the book and the new cards in it.
  void OpenCollectionDialog();
  void ClaimCollectionChest(int chestId);
};

}  // namespace ZtGame
