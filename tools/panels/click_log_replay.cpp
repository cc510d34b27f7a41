/*
 * Rebuilds a logged level on the live board and walks through its taps and prop uses. StepForward
 * takes a snapshot, plays the due prop or else the next tap, and advances that one's index;
 * StepBack restores the last snapshot together with its indexes. Props run on as detached tasks
 * after the step returns, so the caller must wait for IsAtRest between steps. lastClickNumber
 * links the two lists of the log, since each prop use names the tile tapped before it.
 */
#include "tools/panels/click_log_replay.h"

#include <algorithm>

#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/props/prop_rules.h"
#include "game/play/props/prop_undo_handle.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/special/tile_item_handle_squid.h"
#include "game/play/window/game_window.h"
#include "tools/panels/panel_support.h"

namespace ZtGame {
namespace {

constexpr int kRevive = UserBehaviorMgr::kRevivePropId;
constexpr float kPullInterval = 0.3f;
constexpr float kNewFacesDelay = 1.2f;
constexpr float kReviveShuffleTime = 1.5f;
constexpr float kSeatTolerance = 0.01f;

TileList Among(const TileList& tiles, const google::protobuf::RepeatedField<int>& numbers) {
  return TilesWhere(tiles,
                    [&](const TileItemHandle& tile) { return std::ranges::count(numbers, tile.tileNumber) > 0; });
}

bool CanBeShown(int face) {
  // An octopus face needs a template of its own, while of the three-in-one faces only the lowest
  // is accepted.
  if (EnumTileType::Octopus.IsIn(face)) return HasTemplate(fmt::format("Octopus{}", face));
  return EnumTileType::Normal.IsIn(face) || face == EnumTileType::ThreeInOne.Min;
}

bool IsUnderWay(const TileItemHandle& tile) {
  // A seated tile has a local x of about 0 under its slot, so a larger offset means that it is
  // still sliding along the bar.
  const bool isShifting = tile.IsInBar() && std::abs(tile.GetNode().LocalPosition().x) > kSeatTolerance;
  return tile.IsMovingOnBoard() || tile.IsFlyingToBar() || isShifting || tile.bool_isReadyAni || tile.IsReserved();
}

// A tile that was taken back can be tapped again, so its number alone does not say which tap a prop followed.
bool FollowsALaterTap(const MTPropInfo& use, const TileItemManager& board) {
  // Both props take tiles out of the bar. If none of the logged tiles is there yet, the tap that
  // brings them is still to come.
  if (use.propid() == GoodsIDs::GourGlassId || use.propid() == kRevive) {
    return Among(board.ValidBarTiles(), use.selecttile()).empty();
  }
  // A shuffle lists the tiles it changed. Say tile 5 was tapped, taken back and tapped again
  // before the shuffle: the list lacks 5, so while 5 is on the board the shuffle has to wait.
  const bool isOnBoard = std::ranges::count(board.levelRemianTile, use.tilenumber(), &TileItemHandle::tileNumber) > 0;
  return use.propid() == GoodsIDs::DiceId && isOnBoard &&
         std::ranges::count(use.tileinfo(), use.tilenumber(), &MTTileBaseInfo::num) == 0;
}

}  // namespace

ClickLogReplay::ClickLogReplay(TileItemManager& board, MTUserBehaviorNew log, Vec2 dicePosition)
    : tileItemManager(board), mTUserBehaviorNew(std::move(log)), dicePosition_(dicePosition) {
  GameWindow& window = *board.gameWindow;
  // Both checks come before SwitchLevel, so that a refused log leaves the present level in play.
  RequirePlainLevel(window);
  RequireLevelFits(window, ClickLog().levelid());
  SwitchLevel(window, ClickLog().levelid());
  board.gameData->GameFeature = EnumGameFeature::None;
  // The difficulty and the seed must be set before RebuildBoard, which deals the tiles from them.
  board.dealer.handleTileFillData.setDiff = ClickLog().diffvalue();
  SetFillSeed(window, ClickLog().seed());
  RebuildBoard(window);
  UserBehaviorMgr::Instance().NoSendInfo();
  // Needs the rebuilt tiles, but runs before the first face is set, so that an unknown face does
  // not leave the board half changed.
  CheckFaces(ClickLog().starttilelist());
  for (const MTTileBaseInfo& start : ClickLog().starttilelist()) {
    if (TakesFace(start)) Tile(start.num()).SetFillType(start.type());
  }
  // Rebuilding the board destroys its tiles and so empties this reference, which is how OwnsBoard
  // notices.
  firstTile_ = board.currentLevelTile.front();
}

TileItemHandle& ClickLogReplay::Tile(int number) const {
  const TileList& tiles = tileItemManager->currentLevelTile;
  // Numbers come from the log and are used as indexes, so one outside the list must be refused
  // here.
  if (number < 0 || number >= std::ssize(tiles)) throw PanelError(fmt::format("棋盘上没有方块{}", number));
  return *tiles[number];
}

// Shells and fish items are logged with the rest, but keep their faces.
bool ClickLogReplay::TakesFace(const MTTileBaseInfo& info) const {
  // A special face ends the test before Tile is called, so the number of such an entry is not
  // looked up.
  return !IsSpecialFace(info.type()) && Tile(info.num()).IsMatchable();
}

void ClickLogReplay::CheckFaces(const Faces& faces) const {
  for (const MTTileBaseInfo& info : faces) {
    if (TakesFace(info) && !CanBeShown(info.type())) throw PanelError(fmt::format("没有花色{}", info.type()));
  }
}

bool ClickLogReplay::IsAtRest() const {
  const auto isBusy = [](const auto& tile) { return IsUnderWay(*tile); };
  // The flag covers the pauses within a prop, when no tile happens to be moving.
  return !isPropAtWork_ && std::ranges::none_of(tileItemManager->levelRemianTile, isBusy) &&
         std::ranges::none_of(tileItemManager->selectedTile, isBusy) &&
         std::ranges::none_of(tileItemManager->handleSpecialTileManager->squidItemList, isBusy);
}

std::optional<int> ClickLogReplay::NextTap() const {
  return int_index < ClickLog().clicknumber_size() ? std::optional(ClickLog().clicknumber(int_index)) : std::nullopt;
}

// Looks only at the use at propIndex_, which keeps props in the order of the log. lastClickNumber
// starts at 0, so a use logged with tile number 0 can be due before the first tap.
const MTPropInfo* ClickLogReplay::DueProp() const {
  if (propIndex_ >= ClickLog().propinfolist_size()) return nullptr;
  const MTPropInfo& use = ClickLog().propinfolist(propIndex_);
  return use.tilenumber() == lastClickNumber && !FollowsALaterTap(use, *tileItemManager) ? &use : nullptr;
}

void ClickLogReplay::StepForward() {
  const std::optional<int> tap = NextTap();
  if (!tap) throw PanelError("没有下一步了");
  // The window declares no second win.
  tileItemManager->gameWindow->bool_isSuccess = true;
  // Taken before the step but stored only after it. If the tap or prop is refused with an
  // exception, the history and both indexes stay as they were.
  RecordClickTileInfo before{BoardSnapshot::Take(*tileItemManager), int_index, propIndex_, lastClickNumber};
  if (const MTPropInfo* use = DueProp()) {
    HandleProp(*use);
    ++propIndex_;
  } else {
    Tap(*tap);
    lastClickNumber = *tap;
    ++int_index;
  }
  recordClickTileList.push_back(std::move(before));
}

void ClickLogReplay::StepBack() {
  // Does nothing until a tap has been played, even if a prop came first.
  if (recordClickTileList.empty() || int_index == 0) return;
  // Refers into the list, so the entry may be removed only at the end. If Restore throws, the
  // entry and the indexes are kept for another try.
  const RecordClickTileInfo& before = recordClickTileList.back();
  before.board.Restore(*tileItemManager);
  int_index = before.tapIndex;
  propIndex_ = before.propIndex;
  lastClickNumber = before.lastClickNumber;
  recordClickTileList.pop_back();
}

void ClickLogReplay::Tap(int number) {
  TileItemHandle& tile = Tile(number);
  if (!tile.IsMatchable() || tileItemManager->bool_isGameOver || !tile.TileIsCanClick(false)) {
    throw PanelError(fmt::format("方块{}现在不能点击", number));
  }
  tile.ClickTile(false);
  // The tile that fills the bar would report the loss as it lands.
  if (tileItemManager->bool_isGameOver) tile.onMoveComplete = nullptr;
}

void ClickLogReplay::HandleProp(const MTPropInfo& use) {
  // Called only for its range check. Bad numbers and faces must be refused here, while the
  // exception can still reach the caller of the step; the task below is detached.
  for (const int number : use.selecttile()) Tile(number);
  CheckFaces(use.tileinfo());
  PlayProp(use).Forget();
}

// Takes its own copy of the use, as the coroutine can outlive the call that started it. A prop id
// without a branch changes nothing on the board, but still counts as a step.
Task<> ClickLogReplay::PlayProp(MTPropInfo use) {
  isPropAtWork_ = true;
  HandleSpecialTileManager& special = *tileItemManager->handleSpecialTileManager;
  if (use.propid() == GoodsIDs::GourGlassId) {
    special.HandleSquidMove(co_await UnDOProp(use.selecttile(), 1));
  } else if (use.propid() == GoodsIDs::MagicWandId) {
    co_await MatchProp(use.selecttile());
  } else if (use.propid() == GoodsIDs::DiceId) {
    HandleDice(use.tileinfo());
  } else if (use.propid() == kRevive) {
    tileItemManager->bool_isGameOver = false;
    const std::vector<LayoutPoint> itemPos = co_await UnDOProp(use.selecttile(), PropUndoHandle::kReviveTiles);
    HandleDice(use.tileinfo());
    // Holds isPropAtWork_ until the shuffle has played out, which keeps the next step waiting.
    co_await Delay(kReviveShuffleTime, firstTile_.Get());
    tileItemManager->gameWindow->tra_SheildClick->SetActive(false);
    special.HandleSquidMove(itemPos);
  }
  isPropAtWork_ = false;
}

// Returns up to `count` of the logged tiles from the bar to the board, one after another and
// lowest number first. The places are handed on so that squids can react to them.
Task<std::vector<LayoutPoint>> ClickLogReplay::UnDOProp(Numbers numbers, int count) {
  TileItemManager& board = *tileItemManager;
  TileList tiles = Among(board.ValidBarTiles(), numbers);
  std::ranges::sort(tiles, {}, &TileItemHandle::tileNumber);
  // Never grows the list: 2 tiles found with a count of 3 stay 2.
  tiles.resize(std::min<size_t>(tiles.size(), count));
  std::vector<LayoutPoint> itemPos;
  for (const Ref<TileItemHandle>& tile : tiles) {
    itemPos.push_back(tile->relativePos);
    board.RemoveSelectedTileList(*tile);
    tile->GetNode().SetParent(*board.tra_clickPar);
    board.levelRemianTile.insert(board.levelRemianTile.begin() + board.InsertTileParIndex(*tile), tile);
    tile->MoveToBack({});
    board.AllSelectedTileItemMove();
    // The next tile starts only after this one has landed. An emptied reference also ends the
    // wait, so a destroyed tile is not touched.
    co_await WaitUntil([tile] { return !tile || !tile->IsMovingOnBoard(); }, tile.Get());
  }
  co_return itemPos;
}

Task<> ClickLogReplay::MatchProp(Numbers numbers) {
  const TileList tiles = TilesWhere(Among(tileItemManager->levelRemianTile, numbers), &TileItemHandle::IsMatchable);
  // Reserves all tiles before the first is pulled, since the pulls are 0.3 seconds apart and the
  // later ones must not count as resting meanwhile.
  for (const auto& tile : tiles) tile->ReserveForWand();
  for (const auto& tile : tiles) {
    tile->GetNode().SetParent(*tileItemManager->tra_clickPar);
    tile->GetNode().SetAsFirstSibling();
    tile->MatchMove();
    tileItemManager->handleSpecialTileManager->SquidLeave(tile->tileNumber);
    co_await Delay(kPullInterval, tile.Get());
  }
}

void ClickLogReplay::HandleDice(const Faces& faces) {
  TileItemManager& board = *tileItemManager;
  const std::vector<Vec2> path = CalculateChangePath(board.changeMovePos, dicePosition_);
  for (const auto& tile : board.levelRemianTile) tile->ChangeMoveAni(path);
  for (const auto& squid : board.handleSpecialTileManager->squidItemList) squid->ChangeMoveAni(path);
  for (const MTTileBaseInfo& info : faces) {
    // Sets only the type. The old picture stays during the flight, until the delayed call below
    // refreshes it.
    if (TakesFace(info)) Tile(info.num()).tileType = info.type();
  }
  DelayedCall(board, kNewFacesDelay, [&board] {
    // Covers the bar too, since the logged faces may belong to tiles there.
    for (const TileList* tiles : {&board.levelRemianTile, &board.selectedTile}) {
      for (const auto& tile : *tiles) tile->RefreshFillImage();
    }
  });
}

}  // namespace ZtGame
