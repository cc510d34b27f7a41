// A hurried player: a tap on every frame, before the last tile has landed.
#include <map>

#include "engine/input/input.h"
#include "tests/driver/board_player.h"
#include "tests/driver/commands.h"
#include "tests/driver/targets.h"

namespace tests {
namespace {

using namespace ZtGame;

// Time enough for the last taps to land and their triples to burst.
constexpr float kSettleSeconds = 3;
constexpr Vec2 kSeat{0, 3.7f};
constexpr float kSeatTolerance = 0.1f;
constexpr int kPatienceFrames = static_cast<int>(Driver::kPatienceSeconds) * Time::kFramesPerSecond;

// A free tile whose face waits in the bar, else one with free partners, so that the hurry goes on for a while.
TileItemHandle* HurriedChoice(const TileItemManager& board) {
  const TileList free = TappableTiles(board);
  if (free.empty()) return nullptr;
  const std::vector<int> bar = FacesOf(board.ValidBarTiles());
  const std::vector<int> offered = FacesOf(free);
  const auto promise = [&](const TileItemHandle* tile) {
    return std::pair(std::ranges::count(bar, tile->tileType), std::ranges::count(offered, tile->tileType));
  };
  return *std::ranges::max_element(free, {}, promise);
}

// A tap within one frame. False when nothing could be tapped in it.
bool TapInOneFrame(Driver& driver, const TileItemManager& board) {
  TileItemHandle* tile = HurriedChoice(board);
  const auto point = tile ? TapPoint(tile->GetNode()) : std::nullopt;
  if (point) {
    Input::Instance().PushDown(*point);
    Input::Instance().PushUp(*point);
  }
  driver.Step();
  return point.has_value();
}

bool IsSeated(const TileItemManager& board) {
  for (int slot = 0; slot < std::ssize(board.selectedTile); ++slot) {
    const Node& node = board.selectedTile[slot]->GetNode();
    if (node.Parent() != &board.SlotAnchor(slot) || glm::distance(node.LocalPosition(), kSeat) > kSeatTolerance) {
      return false;
    }
  }
  return true;
}

// Every plain tile is on the board, in the bar or gone in a whole triple.
void ExpectEveryTileKept(const TileItemManager& board) {
  std::map<int, int> cleared;
  for (const TileItemHandle* tile : board.currentLevelTile) {
    if (!EnumTileType::Normal.IsIn(tile->tileType)) continue;
    const auto places = std::ranges::count(board.levelRemianTile, tile) + std::ranges::count(board.selectedTile, tile);
    if (places > 1) throw DriverFailure(fmt::format("tile {} is on the board and in the bar", tile->tileNumber));
    if (places == 1) continue;
    if (tile->GetNode().IsActiveSelf()) throw DriverFailure(fmt::format("tile {} is lost", tile->tileNumber));
    ++cleared[tile->tileType];
  }
  for (const auto& [face, count] : cleared) {
    if (count % 3 != 0) throw DriverFailure(fmt::format("{} tiles of face {} have gone", count, face));
  }
}

void TapFast(Driver& driver, int taps) {
  const Ref<TileItemManager> board = AwaitBoard(driver);
  if (!driver.StepUntil([&] { return !board->bool_isGameOver; }, Driver::kPatienceSeconds)) {
    throw DriverFailure("the level is over");
  }
  int framesWithoutTap = 0;
  for (int taken = 0; taken < taps && board && !board->bool_isGameOver;) {
    if (TapInOneFrame(driver, *board)) {
      ++taken;
      framesWithoutTap = 0;
    } else if (!TouchTutorial(driver) && ++framesWithoutTap > kPatienceFrames) {
      throw DriverFailure(fmt::format("no tile has taken a tap for {} s", Driver::kPatienceSeconds));
    }
  }
  if (!board) return;
  if (!driver.StepUntil([&] { return IsSeated(*board) && (board->bool_isGameOver || IsAtRest(*board)); },
                        kSettleSeconds)) {
    throw DriverFailure("the board has not come to rest");
  }
  ExpectEveryTileKept(*board);
  if (!board->bool_isGameOver && !board->levelRemianTile.empty() && TappableTiles(*board).empty()) {
    throw DriverFailure("no tile takes a tap");
  }
}

}  // namespace

void AddFastTapCommand(Commands& commands, Driver& driver) {
  commands.Add("tap-fast TAPS", [&](const Arguments& arguments) { TapFast(driver, arguments.Integer(0)); });
}

}  // namespace tests
