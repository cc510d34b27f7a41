#pragma once

#include "game/data/ids/goods_ids.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/props/prop_base.h"

namespace ZtGame {

// The hourglass: puts the newest tile of the bar back on the board.
class PropUndoHandle final : public PropBase {
 public:
  // How many tiles a revive puts back.
  static constexpr int kReviveTiles = 3;

  PropUndoHandle() : PropBase(GoodsIDs::GourGlassId) {}

  void PropFunction() override;
  TileList GetTileList() const override { return tileManager->selectedTile; }
  // Puts back up to `count` tiles, the newest first and one after the other, and then calls `moveEnd`.
  void ReviveGame(TileItemManager& tileItemManager, int count, Action moveEnd);
  // Ends an undo or a revive: logs it and moves the squids out of the way.
  void UoDoCallBack();

 private:
  void UndoTile(TileItemManager& tileItemManager, TileList waiting, Action moveEnd);

  // The places and numbers of the tiles put back last.
  std::vector<LayoutPoint> itemPos;
  std::vector<int> selectList;
};

}  // namespace ZtGame
