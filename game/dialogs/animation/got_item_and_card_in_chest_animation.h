#pragma once

#include "game/dialogs/animation/got_treasure_box_animation.h"

namespace ZtGame {

// The chest show for rewards among which are collection cards. The nodes of its layouts are the cells themselves.
class GotItemAndCardInChestAnimation : public GotTreasureBoxAnimation {
 private:
  std::string_view GetLoadedPrefabName() const override { return "GotTreasureCollectCardWindow"; }
  std::vector<Task<>> SpreadRewards(Vec2 startPos) override;

  // The layout's node for the `number`th card or other reward, or a new one when there is none.
  RewardDisplayItem& CellFor(const RewardItem& reward, const Node* layout, int number);
};

}  // namespace ZtGame
