/*
 * Puts an obstacle's picture under its tile's `otherParRoot` and lets each kind decide what
 * happens when the tile becomes free. Foam bursts and answers false, upon which the tile erases
 * it; seaweed stays and goes only when tapped open.
 */
#include "game/play/tiles/handle_tile_other.h"

#include "engine/clips/skeleton.h"
#include "engine/core/log.h"
#include "engine/templates/templates.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/tiles/tile_item_handle.h"

namespace ZtGame {
namespace {

constexpr int kFoamLooks = 3;
constexpr char kOpen[] = "seaweed_open";
constexpr char kClose[] = "seaweed_close";
constexpr char kTwitch[] = "seaweed_click";

}  // namespace

HandleTileOther::HandleTileOther(TileItemHandle& tile, std::string_view templateName, float scale)
    : item(tile), tileOther(Instantiate(templateName, *tile.otherParRoot)) {
  tileOther->SetScale(scale);
}

void HandleTileOther::TileOtherMatchProp() { tileOther->SetActive(false); }

void HandleTileOther::RemoveTileOther() {
  tileOther->SetActive(false);
  // Erases the `unique_ptr` that owns this overlay, so no member may be used afterwards.
  item.RemoveOverlay(*this);
}

HandleTileFoam::HandleTileFoam(TileItemHandle& tile) : HandleTileOther(tile, "foamTile", 1) {
  // The number picks the look, so a tile keeps its own: tile 7 gets 7 % 3 = 1, "battle_foam1".
  tileOther->Require<Image>().SetSprite(fmt::format("battle_foam{}", tile.tileNumber % kFoamLooks));
}

bool HandleTileFoam::TileOtherIsCanClick() {
  GameEffectManager::Instance().PlayFoamBroken(*item.tra_effectPar);
  tileOther->SetActive(false);
  return false;
}

HandleTileSeaweed::HandleTileSeaweed(TileItemHandle& tile)
    : HandleTileOther(tile, "seaweedTile", 0.5f), skeletonGraphic(tileOther->Require<Skeleton>()) {
  skeletonGraphic->onComplete.Connect(this, &HandleTileSeaweed::OnPalyRigComplete);
}

void HandleTileSeaweed::OnPalyRigComplete(const std::string& clip) {
  // A closing seaweed twitches once; the test of `open_` covers one that has been opened
  // meanwhile.
  if (clip == kClose && !open_) skeletonGraphic->SetAnimation(kTwitch, false);
}

void HandleTileSeaweed::InitRigState(bool isOpen) {
  open_ = isOpen;
  skeletonGraphic->SetAnimation(isOpen ? kOpen : kClose, false);
}

void HandleTileSeaweed::ChangeState(bool isClick) {
  if (!isClick) return InitRigState(!open_);
  if (!open_) return skeletonGraphic->SetAnimation(kTwitch, false);
  // The effect hangs on the tile, so it outlives the overlay removed next.
  GameEffectManager::Instance().PlaySeaweekBroken(*item.tra_effectPar);
  RemoveTileOther();
}

}  // namespace ZtGame
