// How the hub runs the slot bar: moves into it, triples, and the loss when it is full.
#include <algorithm>

#include "engine/text/text.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/ui/class_extension.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/result/dialog_game_revive.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/window/game_over_base.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr float kSlotWidth = 87;
constexpr float kMatchSoundDelay = 0.12f;

}  // namespace

// Changes the lists first, then informs the controllers, and starts the moves last. The order
// matters because `onMoveComplete` must be in place before the tile that needs it sets off.
void TileItemManager::OnClickTile(TileItemHandle& tile, bool isUseProp) {
  // The index is taken before the count rises, so the first tap gets 0. A tile moved by a prop
  // gets the number that the next tap will also get.
  tile.clickIndex = clickNumber;
  if (!isUseProp) ++clickNumber;
  GameBuryingPointManager::Instance().FBClickTile(LevelId(), clickNumber);
  OnclickRemove(tile);
  if (!isUseProp) {
    UserBehaviorMgr::Instance().ClickTile(tile.tileNumber);
    handleSpecialTileManager->HandleSquidMove();
  }

  // With faces 3, 5, 3, 8 in the bar, a new 3 gets slot 3 and partners 0 and 2, and the bar
  // becomes 3, 5, 3, 3, 8. The partners lie before the insertion, so their indices still hold
  // after it.
  const BarEntry entry = EnterBar(FacesOf(selectedTile), tile.tileType);
  selectedTile.insert(selectedTile.begin() + entry.slot, tile);
  if (entry.partners) {
    StartClear({selectedTile[entry.partners->front()], selectedTile[entry.partners->back()], tile}, isUseProp);
  } else if (!isUseProp && SlotValidTileCount() >= SlotRealNumber()) {
    // The flag blocks further taps at once, while the loss itself waits until the tile has landed.
    // Moves of props never start a loss here, even when they fill the bar.
    bool_isGameOver = true;
    tile.onMoveComplete = [this] { GameOverFailed(); };
  }

  // By now the bar holds the new tile, and a triple it completed is already marked as clearing.
  for (const auto& [faces, controller] : FillTypesInterestedWhenClick) {
    if (!faces.IsIn(tile.tileType)) continue;
    controller->HandleData(tile.tileNumber, tile.tileType, isUseProp);
    controller->PlayEffects().Forget();
  }
  handleSpecialTileManager->UpdateCollectGoldInfo(tile, isUseProp);
  AllSelectedTileItemMove();
}

void TileItemManager::StartClear(TileList triple, bool isUseProp) {
  GameBuryingPointManager::Instance().FBRemoveTile(LevelId(), clickNumber);
  const TileItemHandle& moved = *triple.back();
  // The controllers see the bar with the triple still counted.
  for (const auto& [faces, controller] : FillTypesInterestWhenClear) {
    if (faces.IsIn(moved.tileType)) controller->HandleData(moved.tileNumber, moved.tileType, isUseProp);
  }
  // The three callbacks share one list, so whichever tile lands last can see the others and empty
  // the list for all.
  const auto waiting = std::make_shared<TileList>(std::move(triple));
  for (const auto& tile : *waiting) {
    // From here the tile no longer counts as valid, which gives its room back to the next tap,
    // though it stays in `selectedTile` for now.
    tile->bool_isReadyAni = true;
    tile->onMoveComplete = [this, waiting] { ClearWhenLanded(*waiting); };
  }
  DelayedCall(this, kMatchSoundDelay, GameAudioManagerExd::PlayTileMatch);
}

// Each of the three calls this as its move ends. The last to land clears them all and empties the list.
void TileItemManager::ClearWhenLanded(TileList& triple) {
  // An empty list means the triple was already handled. While one of the three is still flying,
  // the call leaves the work to that one.
  if (triple.empty() || std::ranges::any_of(triple, &TileItemHandle::IsFlyingToBar)) return;
  const TileList landed = std::exchange(triple, {});
  landed[0]->PlayAnimation(false);
  landed[1]->PlayAnimation(false);
  // Only one of the three carries the callback, so progress is posted once for each triple.
  landed[2]->PlayAnimation(true, [this] { GameProgressHandle(); });
  for (const auto& [faces, controller] : FillTypesInterestWhenClear) {
    if (faces.IsIn(landed[0]->tileType)) controller->PlayEffects().Forget();
  }
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_PET_UPDATEPROGRESS);
}

void TileItemManager::OnclickRemove(TileItemHandle& tile) { std::erase(levelRemianTile, &tile); }

void TileItemManager::AllSelectedTileItemMove() {
  // An insertion shifts the tiles behind it and a removal closes a gap, so each tile is sent to
  // its present index.
  for (int slot = 0; slot < std::ssize(selectedTile); ++slot) selectedTile[slot]->MoveToSlot(slot);
  UserBehaviorMgr::Instance().SetSlotTileCount(SlotValidTileCount());
}

void TileItemManager::RemoveSelectedTileList(TileItemHandle& tile) {
  std::erase(selectedTile, &tile);
  // The tile has to be gone first, since the check counts what is left in the bar.
  CloseSlotScaleTip(false);
}

void TileItemManager::CheckNewSlot() {
  Node& bar = *gameWindow->tra_BottomPos;
  // Seven slots give a width of 609, eight give 696.
  ClassExtension::SetWidth(bar, kSlotWidth * static_cast<float>(SlotRealNumber()));
  ClassExtension::SetAnchoredX(bar, 0);
  const Node& eighth = SlotAnchor(kEighthSlot);
  for (const char* mark : {"redBg", "additionalCount", "Image"}) eighth.At(mark).SetActive(additionalNumberSlots > 0);
  // Shows how many extra slots were gained, though the capacity grows by one at most.
  eighth.At<Text>("additionalCount").SetText(std::to_string(additionalNumberSlots));
}

// Slot 9 answers the anchor at index 7. The anchors must have been read by SetTilePar, or `at`
// throws.
Node& TileItemManager::SlotAnchor(int slot) const { return *bottomPos.at(std::min(slot, kEighthSlot)); }

int TileItemManager::SlotValidTileCount() const {
  return static_cast<int>(std::ranges::count(selectedTile, false, &TileItemHandle::bool_isReadyAni));
}

TileList TileItemManager::ValidBarTiles() const {
  return TilesWhere(selectedTile, std::not_fn(&TileItemHandle::bool_isReadyAni));
}

void TileItemManager::GameProgressHandle() {
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_GAME_PROGRESS_UPDATE);
}

void TileItemManager::GameOverFailed() {
  // The tap that filled the bar may have freed the last fish item too.
  if (gameWindow->gameOverBase->IsWinCertain()) return CloseSlotScaleTip(true);
  // Asking already spends a revive, so this must run just once for each loss.
  if (FreeRevive()) {
    PopupMgr::Instance().Open<DialogGameRevive>();
  } else {
    ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_GAME_GAMEOVER, GameResult::Failed);
  }
  CloseSlotScaleTip(true);
}

bool TileItemManager::FreeRevive() {
  if (!IsMapLevel()) return false;
  // For level 2, a record of "1" becomes "12" and then "12a"; the next request gets none. Nothing
  // is saved in that case.
  const auto record = SpendFreeRevive(LocalPrefsHelper::GetString(GameLocalPrefKeys::KEY_GAME_REVIVEFREE), LevelId());
  if (record) LocalPrefsHelper::SetString(GameLocalPrefKeys::KEY_GAME_REVIVEFREE, *record);
  return record.has_value();
}

void TileItemManager::CloseSlotScaleTip(bool isForce) {
  // With seven slots the warning ends at four valid tiles or fewer, with eight at five or fewer.
  if (isForce || !IsNearlyFull(SlotValidTileCount(), additionalNumberSlots)) {
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_EFFECT, kEndSlotWarning);
  }
}

}  // namespace ZtGame
