#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "game/data/cards/collection_view_data.h"
#include "game/prelude.h"

namespace ZtGame {

// One theme of the card book, with the slots "card1", "card2" and so on.
class CardListViewItem : public Component {
 public:
  // Cards beyond `slotCount` are counted but not shown.
  void SetData(const CollectionListItemData& theme, int slotCount);
  // Enlarges the card over a shield, with its description, until the player taps again.
  Task<> OnTouchCard(Ref<Node> card, CollectionCardData data);

 private:
  void FillSlot(Node& slot, const CollectionCardData& data);
};

}  // namespace ZtGame
