#pragma once

#include "game/data/ids/goods_ids.h"
#include "game/play/props/prop_base.h"

namespace ZtGame {

// The dice: whirls the board around and deals its faces again, in the player's favour.
class PropReFreshHandle final : public PropBase {
 public:
  PropReFreshHandle() : PropBase(GoodsIDs::DiceId) {}

  void PropFunction() override;
  // The shuffle itself, which spends nothing. The faces change at once and show 1.2 s into the flight of 2 s.
  void HandleDice(TileItemManager& tileItemManager);

 private:
  void HandleRefresh(TileItemManager& tileItemManager);
};

}  // namespace ZtGame
