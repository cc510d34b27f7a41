/*
 * Plays a level through taps on its tiles. Each turn copies the live board into a plain Position,
 * asks the solver for a tile number and taps the tile that bears it. Persist is the loop beneath
 * the longer tasks: it steps the game until one attempt succeeds, closes tutorials in the way, and
 * fails if the board goes away or nothing works for kStallSeconds. Solving, making triples and
 * filling the bar differ in what they attempt and when they stop.
 */
#include "tests/driver/board_player.h"

#include <algorithm>

#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/special/tile_item_handle_shell.h"
#include "game/play/special/tile_item_handle_squid.h"
#include "tests/driver/targets.h"

namespace tests {
namespace {

using namespace ZtGame;

// Long enough for the shows with which a save-the-fish level ends.
constexpr float kStallSeconds = 30;

// Tutorials that any touch closes.
constexpr std::string_view kClosedByTouch[] = {"GuidePlayRoot", "GuideCommonRoot", "GuideNewGameTileRoot"};
// No button is there.
constexpr Vec2 kIdleSpot{360, 12};

// Only tiles still on the board are copied. A tile that is not a shell gets a shell count of 0,
// and a listed seaweed tile without its overlay is left out.
Position ReadPosition(const TileItemManager& board) {
  const HandleSpecialTileManager& special = *board.handleSpecialTileManager;
  Position position{.bar = FacesOf(board.ValidBarTiles()),
                    .extraSlots = board.additionalNumberSlots,
                    .shellTypeList = special.shellTypeList};
  for (const TileItemHandle* tile : board.levelRemianTile) {
    const auto* shell = dynamic_cast<const TileItemHandleShell*>(tile);
    position.tiles.push_back({.number = tile->tileNumber,
                              .face = tile->tileType,
                              .upTiles = tile->upTileList,
                              .x = tile->relativePos.x,
                              .y = tile->relativePos.y,
                              .shellCount = shell ? shell->ShellTileCount() : 0,
                              .squid = special.IsUnderSquid(*tile)});
  }
  for (const TileItemHandle* tile : special.seaweedList) {
    if (const auto* seaweed = tile->FindOverlay<HandleTileSeaweed>()) {
      position.seaweed.push_back({tile->tileNumber, seaweed->IsCanClick()});
    }
  }
  return position;
}

// Taps one tile at most: any_of stops at the first tile that takes the tap. The order of the list
// is therefore the order of preference.
bool TapAny(Driver& driver, const TileList& tiles) {
  return std::ranges::any_of(tiles, [&](TileItemHandle* tile) { return driver.TryTap(tile->GetNode()); });
}

// Steps until `attempt` succeeds, and fails with the board's state when it does not for long.
void Persist(Driver& driver, const Ref<TileItemManager>& board, const std::function<bool()>& attempt) {
  // A board that has gone also ends the stepping, and is tested first so that the attempt does not
  // read through a null reference. The lines below then tell this case from success.
  const auto succeeds = [&] {
    if (!board || attempt()) return true;
    TouchTutorial(driver);
    return false;
  };
  if (driver.StepUntil(succeeds, kStallSeconds) && board) return;
  if (!board) throw DriverFailure("the level has ended");
  throw DriverFailure(fmt::format("level {} takes no tap, with {} tiles on the board and {} in the bar",
                                  board->gameData->LevelId(), board->levelRemianTile.size(),
                                  board->selectedTile.size()));
}

}  // namespace

TileItemManager* CurrentBoard() {
  TileItemManager* board = TileItemManager::Existing();
  // A manager may exist before its tiles are dealt; that counts as no board yet.
  return board && !board->currentLevelTile.empty() ? board : nullptr;
}

TileItemManager& AwaitBoard(Driver& driver) {
  if (!driver.StepUntil(CurrentBoard, Driver::kAwaitSeconds)) throw DriverFailure("there is no board");
  return *CurrentBoard();
}

bool IsAtRest(const TileItemManager& board) {
  // A finished game is never at rest, so TapNext stops tapping once the game is over. Squids are
  // checked as well as tiles, since they move on their own list.
  return !board.bool_isGameOver && !board.IsWandAtWork() &&
         std::ranges::none_of(board.levelRemianTile, &TileItemHandle::IsMovingOnBoard) &&
         std::ranges::none_of(board.handleSpecialTileManager->squidItemList, &TileItemHandle::IsMovingOnBoard);
}

TileList TappableTiles(const TileItemManager& board) {
  return TilesWhere(board.levelRemianTile, [&](TileItemHandle& tile) {
    return board.handleSpecialTileManager->IsWithinReach(tile) && tile.TileIsCanClick(false);
  });
}

bool BoardPlayer::TapNext() {
  TileItemManager* board = CurrentBoard();
  if (!board || !IsAtRest(*board)) return false;
  // Another board gets a fresh solver, so that nothing remembered from the last level shapes its
  // advice.
  if (board_ != board) solver_ = {};
  board_ = board;
  const TileList tappable = TappableTiles(*board);
  // Asking the solver takes time, so not while a dialog or the shield covers the board.
  if (std::ranges::none_of(tappable, [](TileItemHandle* tile) { return IsTappable(tile->GetNode()); })) return false;
  const std::optional<int> number = solver_.NextTap(ReadPosition(*board));
  if (!number) return false;
  // A tutorial may allow only other tiles.
  return TapAny(driver_, TilesWhere(tappable, [&](const auto& tile) { return tile.tileNumber == *number; })) ||
         TapAny(driver_, tappable);
}

bool TouchTutorial(Driver& driver) {
  const auto isShowing = [](std::string_view path) { return World::Instance().FindActive(path) != nullptr; };
  // Without a tutorial showing there is no click, so a failed attempt costs the game no stray
  // touch.
  if (std::ranges::none_of(kClosedByTouch, isShowing)) return false;
  driver.Click(kIdleSpot);
  return true;
}

void SolveBoard(Driver& driver) {
  const Ref<TileItemManager> board = AwaitBoard(driver);
  BoardPlayer player(driver);
  const auto won = [&] { return board->gameResult == GameResult::Success; };
  while (!won()) {
    // The win is tested inside the attempt too, because it can come while Persist is waiting, when
    // there may be no tile left to tap.
    Persist(driver, board, [&] { return won() || player.TapNext(); });
    // A game over counts as lost only when the bar is full. With room left, the loop goes on and
    // Persist waits for the win until its time is up.
    if (board->bool_isGameOver && board->SlotValidTileCount() >= board->SlotRealNumber()) {
      throw DriverFailure(fmt::format("the solver has lost level {}", board->gameData->LevelId()));
    }
  }
}

void MakeTriples(Driver& driver, int count) {
  const Ref<TileItemManager> board = AwaitBoard(driver);
  BoardPlayer player(driver);
  // Tiles clicked but no longer in the bar have left in threes: 8 clicks with 2 tiles in the bar
  // make (8 - 2) / 3 = 2 triples.
  const auto made = [&] { return (board->clickNumber - board->SlotValidTileCount()) / 3; };
  // The goal counts from the triples already made: with 2 made and a count of 3, play stops at 5.
  for (const int goal = made() + count; made() < goal;) Persist(driver, board, [&] { return player.TapNext(); });
}

void FillBar(Driver& driver, int count) {
  const Ref<TileItemManager> board = AwaitBoard(driver);
  // Tries the tile's face against the present bar without tapping it; partners are found only
  // where the tile would complete a triple.
  const auto makesNoTriple = [&](const TileItemHandle& tile) {
    return !EnterBar(FacesOf(board->selectedTile), tile.tileType).partners;
  };
  while (board->SlotValidTileCount() < count) {
    Persist(driver, board, [&] {
      // When every tile makes a triple, one has to go to bring up others.
      return IsAtRest(*board) && (TapAny(driver, TilesWhere(TappableTiles(*board), makesNoTriple)) ||
                                  TapAny(driver, TappableTiles(*board)));
    });
  }
}

}  // namespace tests
