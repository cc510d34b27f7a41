#pragma once

#include "game/data/ids/goods_ids.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/props/prop_base.h"

namespace ZtGame {

// The magic wand: completes a triple with tiles from anywhere on the board or out of its shells.
class PropMatchHandle final : public PropBase {
 public:
  PropMatchHandle() : PropBase(GoodsIDs::MagicWandId) {}

  void PropFunction() override;
  TileList GetTileList() const override { return tileManager->selectedTile; }

 private:
  // `count` tiles of the face, those under squids last; none when board and shells hold too few.
  TileList SelectTiles(int face, int count);
  TileList CompleteFromShells(TileList selection, int face, int count);
  Task<> MatchFunction(Ref<TileItemHandle> tile, int index);
};

}  // namespace ZtGame
