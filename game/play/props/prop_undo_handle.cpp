/*
 * Returns tiles from the bar to the board, one at a time. ReviveGame picks the newest ones and
 * UndoTile handles the first, then calls itself again from the end of that tile's move until none
 * wait and moveEnd runs. Along the way itemPos and selectList record what went back, and
 * UoDoCallBack reads them to log the use and to tell the squids.
 */
#include "game/play/props/prop_undo_handle.h"

#include <algorithm>

#include "framework/audio/game_audio_manager.h"
#include "framework/audio/game_vibrator_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/special/handle_special_tile_manager.h"

namespace ZtGame {

void PropUndoHandle::PropFunction() {
  if (!BeginUse(1)) return;
  UserCacheMgr::Instance().UpdateLevelDataWithUndo(tileManager->LevelId());
  // An empty bar ends the tap before ConsumeDrop, so no prop is spent.
  if (tileManager->SlotValidTileCount() == 0) return;
  ConsumeDrop();
  ReviveGame(*tileManager, 1, [this] { UoDoCallBack(); });
  GameVibratorManager::Instance().OnVibrateForUseProp();
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::prop_hourgrass);
}

void PropUndoHandle::ReviveGame(TileItemManager& tileItemManager, int count, Action moveEnd) {
  itemPos.clear();
  selectList.clear();
  TileList newest = tileItemManager.ValidBarTiles();
  // A higher clickIndex means a later click, so the newest come first. The clamp keeps the resize
  // from growing the list: a count of 3 with two tiles in the bar gives 2.
  std::ranges::sort(newest, std::greater(), &TileItemHandle::clickIndex);
  newest.resize(std::clamp<int>(count, 0, static_cast<int>(newest.size())));
  UndoTile(tileItemManager, std::move(newest), std::move(moveEnd));
}

void PropUndoHandle::UndoTile(TileItemManager& tileItemManager, TileList waiting, Action moveEnd) {
  if (waiting.empty()) return moveEnd();
  TileItemHandle& tile = *waiting.front();
  waiting.erase(waiting.begin());
  itemPos.push_back(tile.relativePos);
  selectList.push_back(tile.tileNumber);

  // The tile leaves the bar's list first, so that AllSelectedTileItemMove below arranges only the
  // tiles that remain.
  tileItemManager.RemoveSelectedTileList(tile);
  tile.GetNode().SetParent(*tileItemManager.tra_clickPar);
  TileList& board = tileItemManager.levelRemianTile;
  board.insert(board.begin() + tileItemManager.InsertTileParIndex(tile), tile);
  // `waiting` is captured by value, so each step owns its shortened list after this call has
  // returned.
  tile.MoveToBack([this, &tileItemManager, waiting, moveEnd] { UndoTile(tileItemManager, waiting, moveEnd); });
  tileItemManager.AllSelectedTileItemMove();
}

void PropUndoHandle::UoDoCallBack() {
  UserBehaviorMgr& log = UserBehaviorMgr::Instance();
  // The number of returned tiles tells the cases apart: three are logged as a revive, one as a use
  // of this prop. The squids are told in either case.
  if (selectList.size() == kReviveTiles) {
    log.ClickProp(UserBehaviorMgr::kRevivePropId, selectList, ToLoggedTiles(tileManager->levelRemianTile));
    log.GameRevive();
  } else if (selectList.size() == 1) {
    log.ClickProp(int_dropId, selectList);
  }
  tileManager->handleSpecialTileManager->HandleSquidMove(itemPos);
}

}  // namespace ZtGame
