/*
 * Deals the faces of the board tiles anew while each tile keeps its place. A tap passes through
 * PropFunction, which spends the prop and calls HandleDice; that settles moving tiles, starts the
 * flight and has HandleRefresh exchange the faces. Data and picture part for a while: tileType
 * changes at once, the images only when a timer fires in mid-flight.
 */
#include "game/play/props/prop_refresh_handle.h"

#include "framework/audio/game_audio_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/props/prop_rules.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/special/tile_item_handle_squid.h"

namespace ZtGame {
namespace {

constexpr float kShuffleSeconds = 2;
constexpr float kNewFacesDelay = 1.2f;

// Needs at least as many faces as tiles, in the same order. It changes only the data; the picture
// follows in AllItemRefresh.
void SetFaces(const TileList& tiles, std::span<const int> faces) {
  for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->tileType = faces[i];
}

// A tile that has left the board meanwhile took its new face with it.
void AllItemRefresh(const TileItemManager& board) {
  for (const auto& tile : board.levelRemianTile) tile->RefreshFillImage();
}

}  // namespace

void PropReFreshHandle::PropFunction() {
  // With no covered tiles there is nothing to bring up from below, so the prop is not spent.
  if (!BeginUse(kShuffleSeconds) || tileManager->CoveredTiles().empty()) return;
  UserCacheMgr::Instance().UpdateLevelDataWithShuffle(tileManager->LevelId());
  ConsumeDrop();
  HandleDice(*tileManager);
  // The board is read when the timer fires, so the log holds the new faces and only the tiles
  // still there after a second.
  DelayedCall(this, 1, [this] {
    UserBehaviorMgr::Instance().ClickProp(int_dropId, {}, ToLoggedTiles(tileManager->levelRemianTile));
  });
  SheildClick(kShuffleSeconds);
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::prop_dice);
}

// The first loop walks a copy of the list, because finishing a move can change the list itself.
// Path and shuffle come after it and so work on the settled board.
void PropReFreshHandle::HandleDice(TileItemManager& tileItemManager) {
  // Tiles under way arrive first, since that can cover others, break a shell or move a squid.
  for (const auto& tile : TileList(tileItemManager.levelRemianTile)) tile->FinishBoardMove();
  const std::vector<Vec2> path = CalculateChangePath(tileItemManager.changeMovePos, GetNode().LocalPosition());
  for (const auto& tile : tileItemManager.levelRemianTile) tile->ChangeMoveAni(path);
  for (const auto& squid : tileItemManager.handleSpecialTileManager->squidItemList) squid->ChangeMoveAni(path);
  HandleRefresh(tileItemManager);
}

// Only exchanges take place, so the number of tiles per face stays the same: free {3, 5} and
// covered {5, 8} may become {5, 5} and {3, 8}. ShuffleFaces works in place, which keeps each entry
// lined up with its tile for SetFaces.
void PropReFreshHandle::HandleRefresh(TileItemManager& tileItemManager) {
  const TileList free = tileItemManager.FreeTiles();
  const TileList covered = tileItemManager.CoveredTiles();
  std::vector<int> freeFaces = FacesOf(free);
  std::vector<int> coveredFaces = FacesOf(covered);
  ShuffleFaces(FacesOf(tileItemManager.ValidBarTiles()), freeFaces, coveredFaces);
  SetFaces(free, freeFaces);
  SetFaces(covered, coveredFaces);
  // The lambda holds the manager by reference, so the manager has to outlive the delay.
  DelayedCall(tileItemManager, kNewFacesDelay, [&tileItemManager] { AllItemRefresh(tileItemManager); });
}

}  // namespace ZtGame
