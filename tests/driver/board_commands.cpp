/*
 * Adds the driver's commands for playing and checking a level. Handlers turn the words of a
 * command into calls on the board player, the brain solver or the helpers here. The helpers wait
 * for the board before they look at it, and report an unmet expectation by throwing DriverFailure.
 */
#include <nlohmann/json.hpp>

#include "tests/driver/board_player.h"
#include "tests/driver/brain_solver.h"
#include "tests/driver/commands.h"
#include "tests/driver/targets.h"

namespace tests {
namespace {

using namespace ZtGame;

// Lists the tiles of currentLevelTile, including those no longer in levelRemianTile. Such a tile
// is reported as not free even if it is lit.
nlohmann::ordered_json Describe(const TileItemManager& board) {
  auto tiles = nlohmann::ordered_json::array();
  for (const TileItemHandle* tile : board.currentLevelTile) {
    const bool free = tile->IsLight() && std::ranges::count(board.levelRemianTile, tile) > 0;
    tiles.push_back({{"number", tile->tileNumber}, {"face", tile->tileType}, {"free", free}});
  }
  using Json = nlohmann::ordered_json;
  // Both branches are made Json because a conditional expression needs one common type.
  return {{"level", board.IsMapLevel() ? Json(board.LevelId()) : Json(board.gameData->LevelId())},
          {"fill_id", board.int_currentFillId},
          {"seed", board.deal.seed},
          {"kinds", board.deal.kinds},
          {"tiles", tiles},
          {"bar", FacesOf(board.ValidBarTiles())}};
}

void Solve(Driver& driver) {
  // Without either, solving the level fails with the reason.
  (void)driver.StepUntil([] { return CurrentBoard() || IsBrainBoard(); }, Driver::kAwaitSeconds);
  // The brain board is asked for first, so it is the one solved if both are present.
  IsBrainBoard() ? SolveBrainBoard(driver) : SolveBoard(driver);
}

void ExpectBar(Driver& driver, int count) {
  const Ref<TileItemManager> board = AwaitBoard(driver);
  // The count must match exactly, but it may take some time to do so, since the game is stepped
  // until it does or patience runs out.
  if (!driver.StepUntil([&] { return std::ssize(board->selectedTile) == count; }, Driver::kPatienceSeconds)) {
    throw DriverFailure(fmt::format("the bar holds {} tiles", board->selectedTile.size()));
  }
}

// A finger on the part of a covered tile that shows. The tile must look covered too.
void TapCovered(Driver& driver) {
  for (TileItemHandle* tile : AwaitBoard(driver).CoveredTiles()) {
    const auto point = TapPoint(tile->GetNode());
    // A tile without a tap point is passed over. The first one that has a point decides the
    // outcome: it fails the command or gets the click.
    if (!point) continue;
    if (const float shade = tile->tra_tileRoot->At<Image>("shadow").Alpha(); shade < 1) {
      throw DriverFailure(fmt::format("covered tile {} is not dimmed: its shade is {}", tile->tileNumber, shade));
    }
    return driver.Click(*point);
  }
  throw DriverFailure("no covered tile shows");
}

}  // namespace

// The handlers hold the driver by reference, so it must outlive the commands.
void AddBoardCommands(Commands& commands, Driver& driver) {
  commands.Add("board", [&](const Arguments&) { Driver::Answer(Describe(AwaitBoard(driver)).dump()); });
  commands.Add("solve", [&](const Arguments&) { Solve(driver); });
  commands.Add("match COUNT", [&](const Arguments& arguments) { MakeTriples(driver, arguments.Integer(0)); });
  commands.Add("tap-covered", [&](const Arguments&) { TapCovered(driver); });
  commands.Add("fill-bar COUNT", [&](const Arguments& arguments) { FillBar(driver, arguments.Integer(0)); });
  commands.Add("expect-bar COUNT", [&](const Arguments& arguments) { ExpectBar(driver, arguments.Integer(0)); });
}

}  // namespace tests
