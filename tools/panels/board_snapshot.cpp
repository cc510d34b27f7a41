/*
 * Copies a board's tiles and counters into plain records, and later writes them back into the
 * tiles of the same board. Take stores the tiles by sibling index. Restore sets the board's lists
 * and counters first and then handles the tiles in that stored order, so that moving each one to
 * the end of its parent rebuilds the order of drawing. Tiles are found again by number, which
 * serves as their index in currentLevelTile.
 */
#include "tools/panels/board_snapshot.h"

#include <algorithm>

#include "game/play/board/tile_item_manager.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "tools/panels/panel_support.h"

namespace ZtGame {
namespace {

constexpr float kScaleInBar = 0.95f;

RecordTileInfo Record(const TileItemHandle& tile) {
  // A null pointer leaves isSeaweedOpen empty, which differs from false: false brings back seaweed
  // that is still closed.
  const auto* seaweed = tile.FindOverlay<HandleTileSeaweed>();
  return {.tileNumber = tile.tileNumber,
          .tileType = tile.tileType,
          .position = tile.relativePos,
          .order = tile.order,
          .downTileList = tile.downTileList,
          .upTileList = tile.upTileList,
          .bool_isClick = tile.bool_isClick,
          .clickIndex = tile.clickIndex,
          .localPos = tile.GetNode().LocalPosition(),
          .hasFoam = tile.FindOverlay<HandleTileFoam>() != nullptr,
          .isSeaweedOpen = seaweed ? std::optional(seaweed->IsCanClick()) : std::nullopt};
}

// Resets the tile before writing the record, since a later reset could wipe what was just
// restored. Parent, scale and visibility are left to Show.
void RestoreState(TileItemHandle& tile, const RecordTileInfo& record) {
  tile.ResetData();
  tile.SetFillType(record.tileType);
  tile.relativePos = record.position;
  tile.order = record.order;
  tile.downTileList = record.downTileList;
  tile.upTileList = record.upTileList;
  tile.bool_isClick = record.bool_isClick;
  tile.clickIndex = record.clickIndex;
  tile.otherTile.clear();
  tile.otherParRoot->DestroyChildren();
  if (record.hasFoam) tile.AddOverlay<HandleTileFoam>();
  if (record.isSeaweedOpen) tile.AddOverlay<HandleTileSeaweed>().InitRigState(*record.isSeaweedOpen);
}

// `place` is a local position, so it is right only under the same kind of parent as when it was
// recorded: a bar slot or the board.
void Show(TileItemHandle& tile, Node& parent, Vec2 place, float scale) {
  Node& node = tile.GetNode();
  node.SetParent(parent, KeepPlace::Local);
  node.SetAsLastSibling();
  node.SetLocalPosition(place);
  node.SetScale(scale);
  node.SetActive(true);
  // Off for a tile in the bar, and on again for one that returns to the board.
  tile.tra_tileRoot->At<Image>("bg").SetCatchesPointer(!tile.IsInBar());
  tile.IsCanClick();
}

// Keeps the order of `numbers`, which matters for the bar, where the position in the list is the
// slot.
TileList TilesNumbered(const TileItemManager& board, const std::vector<int>& numbers) {
  TileList tiles;
  for (const int number : numbers) tiles.push_back(board.currentLevelTile.at(number));
  return tiles;
}

}  // namespace

BoardSnapshot BoardSnapshot::Take(const TileItemManager& board) {
  BoardSnapshot snapshot{.tileRemianList = NumbersOf(board.levelRemianTile),
                         .tileSelect = NumbersOf(board.ValidBarTiles()),
                         .seaweedList = NumbersOf(board.handleSpecialTileManager->seaweedList),
                         .additionalNumberSlots = board.additionalNumberSlots,
                         .clickNumber = board.clickNumber,
                         .isGameOver = board.bool_isGameOver};
  TileList tiles = board.currentLevelTile;
  // Sorts a copy, because the board's own list must stay in number order for lookups by index.
  std::ranges::sort(tiles, {}, [](const auto& tile) { return tile->GetNode().SiblingIndex(); });
  for (const auto& tile : tiles) snapshot.recordTileInfoList.push_back(Record(*tile));
  return snapshot;
}

void BoardSnapshot::Restore(TileItemManager& board) const {
  if (board.currentLevelTile.size() != recordTileInfoList.size()) throw PanelError("贝壳已吐出方块，无法后退");
  board.levelRemianTile = TilesNumbered(board, tileRemianList);
  board.selectedTile = TilesNumbered(board, tileSelect);
  board.handleSpecialTileManager->seaweedList = TilesNumbered(board, seaweedList);
  board.additionalNumberSlots = additionalNumberSlots;
  board.clickNumber = clickNumber;
  board.bool_isGameOver = isGameOver;
  board.CheckNewSlot();
  board.CloseSlotScaleTip(false);

  for (const RecordTileInfo& record : recordTileInfoList) {
    TileItemHandle& tile = *board.currentLevelTile.at(record.tileNumber);
    // Tiles that cannot be matched keep their own state. Only the list of tiles above them, which
    // changes as tiles leave the board, and their place in the drawing order are put back.
    if (!tile.IsMatchable()) {
      tile.upTileList = record.upTileList;
      tile.GetNode().SetAsLastSibling();
      continue;
    }
    RestoreState(tile, record);
    // Show turns the node on again, so a tile that is neither in the bar nor on the board stays
    // hidden.
    tile.GetNode().SetActive(false);
    if (const auto slot = std::ranges::find(tileSelect, record.tileNumber); slot != tileSelect.end()) {
      // The position in tileSelect is the slot: with {7, 3, 9}, tile 3 goes to slot 1.
      tile.currentBottomIndex = static_cast<int>(slot - tileSelect.begin());
      Show(tile, board.SlotAnchor(tile.currentBottomIndex), record.localPos, kScaleInBar);
    } else if (std::ranges::count(tileRemianList, record.tileNumber) > 0) {
      Show(tile, *board.tra_tilePar, record.localPos, board.scaleSize);
    }
  }
}

}  // namespace ZtGame
