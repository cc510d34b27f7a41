// The placing of special tiles, and the rules of seaweed and squids.
#include "game/play/special/handle_special_tile_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/levelgen/game_battle_persistent_data_helper.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/special/tile_item_handle_shell.h"
#include "game/play/special/tile_item_handle_squid.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

// The seaweed of a tile on which nothing lies, or null.
HandleTileSeaweed* FreeSeaweed(const TileItemHandle& tile) {
  // The overlay is looked up only on a tile that lies free, so a caller gets null both for covered
  // seaweed and for a tile that has none.
  return tile.IsLight() ? tile.FindOverlay<HandleTileSeaweed>() : nullptr;
}

// Sends the squid to a random one of its `choices`, which no other squid may then take from `targets`.
void JumpToOneOf(TileItemHandleSquid& squid, const TileList& choices, TileList& targets) {
  // The call for disturbed squids passes one list as both `choices` and `targets`. The pick is
  // therefore taken as a reference to the tile itself, which stays good when the erase shifts the
  // list's entries. Callers make sure that `choices` is not empty.
  TileItemHandle& target = *Random::Element(choices);
  squid.JumpTilePos(target);
  std::erase(targets, &target);
}

}  // namespace

void HandleSpecialTileManager::InitManager(GameWindow& window, TileItemManager& tileManager) {
  gameWindow = window;
  tileItemManager = tileManager;
}

void HandleSpecialTileManager::ResetData() {
  gameCollectEvent.reset();
  bool_getCollectReward = false;
  int_rewardIndex = int_collectAllCount = int_collectCount = 0;
  GameBattlePersistentDataHelper::Instance().SetCollectRewardIndex(0);
  // CreateSquid enters a squid in neither of the board's tile lists, so squids have to be
  // discarded from here before their own list is cleared.
  for (const auto& squid : squidItemList) squid->Discard();
  squidItemList.clear();
  shellTypeList.clear();
  shellItemList.clear();
  seaweedList.clear();
}

// The order matters. Shells come first because they take over entries of currentLevelTile, and the
// steps after them look tiles up by number and must find the shell, not the tile it replaced. Gold
// comes last because it passes over tiles that already carry seaweed.
void HandleSpecialTileManager::PlaceSpecialTiles(const Deal& deal) {
  shellTypeList = deal.shellTypeList;
  for (const DealtShell& shell : deal.shells) CreateShell(shell, deal.faces.at(shell.tile));
  const TileList& tiles = tileItemManager->currentLevelTile;
  for (const int number : deal.foam) {
    // A tile that cannot be matched, such as one a shell may have replaced, gets no foam. The
    // checked at() also covers the plain index after it.
    if (tiles.at(number)->IsMatchable()) tiles[number]->AddOverlay<HandleTileFoam>();
  }
  for (const DealtSeaweed& seaweed : deal.seaweed) {
    seaweedList.push_back(tiles.at(seaweed.tile));
    seaweedList.back()->AddOverlay<HandleTileSeaweed>().InitRigState(seaweed.open);
  }
  int squidNumber = 0;
  for (const int number : deal.squids) CreateSquid(number, ++squidNumber, deal.squidId);
  HandleCreateGoldTile();
}

void HandleSpecialTileManager::CreateShell(const DealtShell& dealt, int face) {
  TileItemManager& hub = *tileItemManager;
  const PTilePart& part = hub.CurrentPart();
  TileItemHandle& replaced = *hub.currentLevelTile.at(dealt.tile);
  auto& shell =
      hub.CreateItemBase<TileItemHandleShell>(*hub.tra_tilePar, part.tiles(dealt.tile), part.layer_minx(),
                                              part.layer_miny(), "tileItemshell", replaced.GetNode().SiblingIndex());
  shell.SetShellTileCount(dealt.count);
  shell.SetFillType(face);
  shellItemList.emplace_back(shell);
  // Both lists are indexed by the same number here, which holds only while the board is being set
  // up. In play they drift apart: a tile that a shell gives to the wand joins currentLevelTile
  // alone.
  hub.currentLevelTile[dealt.tile] = hub.levelRemianTile.at(dealt.tile) = shell;
  // Out of the tile parent at once, since fish items are placed by sibling index in this same frame.
  replaced.GetNode().SetParent(GetNode());
  replaced.Discard();
}

void HandleSpecialTileManager::CreateSquid(int tileNumber, int squidNumber, int face) {
  TileItemManager& hub = *tileItemManager;
  const PTilePart& part = hub.CurrentPart();
  PTileInfo info = part.tiles(tileNumber);
  // `info` is a copy, so the part's own entry for the tile below keeps its number. The squid is
  // numbered by its place in the deal, from 1, and its seat is kept apart in downTileNumber, which
  // is what the seat lookups compare.
  info.set_tile_number(squidNumber);
  auto& squid = hub.CreateItemBase<TileItemHandleSquid>(*hub.tra_clickPar, info, part.layer_minx(), part.layer_miny(),
                                                        "tileItemSquid");
  squid.GetNode().SetName(std::to_string(face));
  squid.downTileNumber = tileNumber;
  squid.SetFillType(face);
  squidItemList.emplace_back(squid);
}

// The deal, a prop, a shell or a squid can leave nothing to tap just as a tap can, so this watches all the time.
void HandleSpecialTileManager::OnFrame() {
  if (seaweedList.empty() && squidItemList.empty()) return;
  if (tileItemManager->bool_isGameOver || IsAnyTileWithinReach() || tileItemManager->IsWandAtWork()) return;
  // A tile still on its way may free or cover others when it arrives, so the board is judged only
  // once all have settled.
  if (std::ranges::any_of(tileItemManager->levelRemianTile, &TileItemHandle::IsMovingOnBoard)) return;
  // Seaweed gets the first try and squids leave only if that puts nothing within reach, for
  // instance when every free tile is under a squid.
  HandleSeaweekAllClose();
  if (!IsAnyTileWithinReach()) SquidAllLeave();
}

bool HandleSpecialTileManager::IsWithinReach(const TileItemHandle& tile) const {
  if (!tile.IsLight() || !tile.IsMatchable() || IsUnderSquid(tile)) return false;
  const auto* seaweed = tile.FindOverlay<HandleTileSeaweed>();
  return !seaweed || seaweed->IsCanClick();
}

bool HandleSpecialTileManager::IsAnyTileWithinReach() const {
  return std::ranges::any_of(tileItemManager->levelRemianTile,
                             [this](const auto& tile) { return IsWithinReach(*tile); });
}

// Returns true when the tap is refused. `blocked` is read before ChangeState, which may alter the
// answer. A refused tap ends early, so its tile stays in seaweedList and no other seaweed turns.
// An accepted tap turns the others even when its own tile has no seaweed.
bool HandleSpecialTileManager::HandleSeaweekClick(int tileNumber, bool isClick) {
  TileItemHandle& tile = *tileItemManager->currentLevelTile.at(tileNumber);
  HandleTileSeaweed* seaweed = tile.FindOverlay<HandleTileSeaweed>();
  const bool blocked = seaweed && !seaweed->IsCanClick();
  if (!isClick) return blocked;
  if (seaweed) seaweed->ChangeState(true);
  if (blocked) return true;
  // The tapped tile leaves the list first, or HandleAllSeaweek could turn the seaweed that this
  // tap has just dealt with.
  std::erase(seaweedList, &tile);
  HandleAllSeaweek();
  return false;
}

// Seaweed under a squid turns here too, unlike in HandleSeaweekAllClose, which passes over it.
void HandleSpecialTileManager::HandleAllSeaweek() {
  for (const auto& tile : seaweedList) {
    if (HandleTileSeaweed* seaweed = FreeSeaweed(*tile)) seaweed->ChangeState(false);
  }
}

void HandleSpecialTileManager::HandleSeaweekAllClose() {
  if (IsAnyTileWithinReach()) return;
  bool opens = true;
  for (const auto& tile : seaweedList) {
    HandleTileSeaweed* seaweed = FreeSeaweed(*tile);
    // A tile passed over does not use up a turn, since `opens` flips only further down. With five
    // fitting tiles the first, third and fifth open, wherever covered ones lie between them.
    if (!seaweed || IsUnderSquid(*tile)) continue;
    if (opens) seaweed->ChangeState(false);
    opens = !opens;
  }
}

TileList HandleSpecialTileManager::SquidTargetsOrLeave() {
  if (squidItemList.empty()) return {};
  TileList targets = TilesWhere(tileItemManager->FreeTiles(), &TileItemHandle::IsMatchable);
  // Squids need at least one free tile more than their number: three squids stay with four tiles
  // and leave with three. The count is taken before moving tiles are dropped from the list, so a
  // tile in flight does not drive the squids away.
  if (squidItemList.size() >= targets.size()) {
    SquidAllLeave();
    return {};
  }
  // A tile that has yet to reach its place is no seat.
  std::erase_if(targets, [](const auto& tile) { return tile->bool_isClick || tile->IsReserved(); });
  return targets;
}

void HandleSpecialTileManager::HandleSquidMove() {
  TileList targets = SquidTargetsOrLeave();
  for (const auto& squid : squidItemList) {
    if (!squid->CanJump()) continue;
    const TileList choices = TilesWhere(targets, [&](const TileItemHandle& tile) {
      // A jump changes both row and column. For a squid at (4, 8), tiles at (4, 0) and (12, 8) are
      // out and one at (12, 0) will do.
      return tile.relativePos.x != squid->relativePos.x && tile.relativePos.y != squid->relativePos.y;
    });
    if (choices.empty()) return;
    JumpToOneOf(*squid, choices, targets);
  }
}

// Works in two passes. The first sorts out the disturbed squids and strikes the seats of all the
// others from the targets; only then does the second let any jump. In a single pass an early squid
// could land on the seat of a later one that stays.
void HandleSpecialTileManager::HandleSquidMove(std::span<const LayoutPoint> positions) {
  TileList targets = SquidTargetsOrLeave();
  std::vector<Ref<TileItemHandleSquid>> disturbed;
  for (const auto& squid : squidItemList) {
    const auto isNear = [&](LayoutPoint point) {
      return squid->CompareDistance(point, kOverlapDistance, kOverlapDistance);
    };
    if (std::ranges::any_of(positions, isNear)) {
      disturbed.push_back(squid);
    } else {
      std::erase_if(targets, [&](const auto& tile) { return tile->tileNumber == squid->downTileNumber; });
    }
  }
  for (const auto& squid : disturbed) {
    if (targets.empty()) return;
    // One in mid-jump would otherwise come down on the returned tile's edge.
    if (!squid->CanJump()) squid->FinishBoardMove();
    JumpToOneOf(*squid, targets, targets);
  }
}

void HandleSpecialTileManager::SquidLeave(int tileNumber) {
  // The loop runs over a copy, so squidItemList may change while a squid leaves.
  for (const auto& squid : std::vector(squidItemList)) {
    if (squid->downTileNumber == tileNumber) squid->SquidLeave();
  }
}

void HandleSpecialTileManager::SquidAllLeave() {
  for (const auto& squid : std::vector(squidItemList)) squid->SquidLeave();
}

std::vector<int> HandleSpecialTileManager::GetSquidTileNumber() const {
  std::vector<int> numbers;
  for (const auto& squid : squidItemList) numbers.push_back(squid->downTileNumber);
  return numbers;
}

bool HandleSpecialTileManager::IsUnderSquid(const TileItemHandle& tile) const {
  return std::ranges::count(squidItemList, tile.tileNumber, &TileItemHandleSquid::downTileNumber) > 0;
}

}  // namespace ZtGame
