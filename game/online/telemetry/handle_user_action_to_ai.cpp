/*
 * Builds a series of board snapshots in one request and hands it to the AI client when the level
 * ends. GameStartData decides whether the level is recorded at all and adds the first snapshot,
 * HandleTileData adds one more per call, and SendMTUserBehavior closes the last one and sends the
 * series. The board is read afresh through the callback each time. A silenced level leaves the
 * request empty, which the sending step takes as nothing to send. The request is not cleared here,
 * so a second start on the same object would append to the old series.
 */
#include "game/online/telemetry/handle_user_action_to_ai.h"

#include <algorithm>

#include "framework/storage/local_prefs_helper.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/ids/game_local_pref_keys.h"
#include "game/data/ids/ranges.h"
#include "game/online/ai_learning_client.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

using Tile = BoardPicture::Tile;

// Limits only the tiles added after the available ones, which are described however many there
// are.
constexpr std::size_t kMostDescribedTiles = 100;
constexpr int kTileNumberLimit = 500;
constexpr int kLongestUnsentWin = 14;
constexpr float kLeastSentProgress = 0.2f;
constexpr int kHiddenFace = -1;

enum Quarter { kTopRight = 1, kTopLeft = 2, kBottomLeft = 4, kBottomRight = 8, kAllQuarters = 15 };

bool IsFishItem(const Tile& tile) { return EnumTileType::FishItem.IsIn(tile.face); }

bool IsTappable(const Tile& tile) {
  return !IsFishItem(tile) && !EnumTileType::Shell.IsIn(tile.face) && !tile.heldBySquid;
}

bool Contains(const auto& numbers, int number) { return std::ranges::find(numbers, number) != numbers.end(); }

// Keeps the order of `numbers` and skips those whose tile is no longer in the picture. The
// pointers lead into `board.tiles`, so the picture must outlive them.
std::vector<const Tile*> TilesNumbered(const BoardPicture& board, const std::vector<int>& numbers) {
  std::vector<const Tile*> tiles;
  for (const int number : numbers) {
    const auto tile = std::ranges::find(board.tiles, number, &Tile::number);
    if (tile != board.tiles.end()) tiles.push_back(&*tile);
  }
  return tiles;
}

// Uses only the direction of the offset, not its size, with y growing upwards. An upper tile to
// the left at the same height leaves 15 & 6 = 6, the left half; if it is also higher, 6 & 3 = 2,
// the top left alone. Equal positions keep all 15.
int QuartersCovered(glm::vec2 upper, glm::vec2 lower) {
  int quarters = kAllQuarters;
  if (upper.x < lower.x) quarters &= kTopLeft | kBottomLeft;
  if (upper.x > lower.x) quarters &= kTopRight | kBottomRight;
  if (upper.y < lower.y) quarters &= kBottomLeft | kBottomRight;
  if (upper.y > lower.y) quarters &= kTopLeft | kTopRight;
  return quarters;
}

// Adds up the quarters hidden by the tiles above, in the order of `upTiles`. One straight above
// gives 3 and one straight below it 12, together 15, so the tile is hidden. Fish items neither
// cover anything nor end the scan.
bool IsVisible(const BoardPicture& board, const Tile& tile) {
  int covered = 0;
  for (const Tile* upper : TilesNumbered(board, tile.upTiles)) {
    if (IsFishItem(*upper)) continue;
    covered |= QuartersCovered(upper->relativePos, tile.relativePos);
    // The service's data was gathered with the scan ending here, although later tiles may cover more.
    if (upper->relativePos.y == tile.relativePos.y) break;
  }
  return covered != kAllQuarters;
}

// The tiles right under `tile`, front first, without those that one of the earlier ones lies on.
MTIntArray TilesDirectlyUnder(const BoardPicture& board, const Tile& tile) {
  std::vector<const Tile*> under = TilesNumbered(board, tile.downTiles);
  // The order is negated to bring the highest first, and the number breaks ties so that the result
  // does not depend on the order of `downTiles`.
  std::ranges::sort(under, {}, [](const Tile* lower) { return std::pair(-lower->order, lower->number); });
  MTIntArray numbers;
  for (auto lower = under.begin(); lower != under.end(); ++lower) {
    const auto liesOnIt = [&](const Tile* earlier) { return Contains((*lower)->upTiles, earlier->number); };
    // If the tile lies on both A and B, and A lies on B, only A is listed. Looking at the earlier
    // ones is enough because the sort put the front tiles first.
    if (std::none_of(under.begin(), lower, liesOnIt)) numbers.add_array((*lower)->number);
  }
  return numbers;
}

// Those that only the tapped tile covers come first.
std::vector<const Tile*> AvailableTiles(const BoardPicture& board, int tapped) {
  std::vector<const Tile*> freed;
  std::vector<const Tile*> lit;
  for (const Tile& tile : board.tiles) {
    if (!IsTappable(tile)) continue;
    if (tile.upTiles.empty()) lit.push_back(&tile);
    // The whole list must equal the tapped number, so a tile under two others is not freed, and
    // none can be in both lists. The -1 of the first snapshot fails the range check and frees
    // nothing.
    if (tapped > 0 && tapped < kTileNumberLimit && tile.upTiles == std::vector{tapped}) freed.push_back(&tile);
  }
  freed.insert(freed.end(), lit.begin(), lit.end());
  return freed;
}

void DescribeBoard(const BoardPicture& board, int tapped, MTUserBehavior& snapshot) {
  const auto describe = [&](const Tile& tile, bool visible) {
    (*snapshot.mutable_gra())[tile.number] = TilesDirectlyUnder(board, tile);
    (*snapshot.mutable_cat())[tile.number] = visible ? tile.face : kHiddenFace;
  };
  for (const Tile* tile : AvailableTiles(board, tapped)) {
    snapshot.add_ava(tile->number);
    describe(*tile, true);
  }
  // Fills up from the end of the board's list: after 30 available tiles, up to 70 others are
  // described, with the hidden ones showing -1 instead of their face.
  for (auto tile = board.tiles.rbegin(); tile != board.tiles.rend() && snapshot.gra().size() < kMostDescribedTiles;
       ++tile) {
    if (!snapshot.gra().contains(tile->number)) describe(*tile, IsVisible(board, *tile));
  }
  snapshot.mutable_sta()->Add(board.slotFaces.begin(), board.slotFaces.end());
}

}  // namespace

void HandleUserActionToAI::GameStartData() {
  const BoardPicture board = board_();
  silent_ = board.gameType != TileGameType::Normal ||
            GameCommonConfigMgr::Instance().GameCommonConfig().SendUserBehavior != 1;
  if (silent_) return;
  request_.set_level(board.levelId);
  request_.set_diff(board.difficulty);
  request_.set_maxcard(static_cast<int>(board.tiles.size()) + board.waitingShells);
  // No tile has been tapped yet, hence -1. `silent_` must be settled before this call, which
  // checks it.
  HandleTileData(true, 0, false, -1);
}

void HandleUserActionToAI::HandleTileData(bool done, int reward, bool finish, int a) {
  if (silent_) return;
  MTUserBehavior& snapshot = *request_.add_userbh();
  // `a` also selects the tiles that the tap frees, which works as long as their `upTiles` in the
  // picture still name the tapped tile.
  DescribeBoard(board_(), a, snapshot);
  snapshot.set_done(done);
  snapshot.set_reward(reward);
  snapshot.set_finish(finish);
  snapshot.set_a(a);
}

void HandleUserActionToAI::SendMTUserBehavior(bool isSuccess) {
  // The first snapshot counts too: a win with 14 snapshots is dropped and one with 15 is sent. The
  // empty check must come first, as the code below changes the last element.
  if (request_.userbh().empty() || (isSuccess && request_.userbh_size() <= kLongestUnsentWin)) return;
  MTUserBehavior& last = *request_.mutable_userbh()->rbegin();
  last.set_done(true);
  last.set_finish(isSuccess);
  const std::string country = LocalPrefsHelper::GetString(GameLocalPrefKeys::KEY_ABTEST_COUNTRY, "");
  request_.set_usercountry(country.empty() ? "default" : country);

  AILearningClient* ai = AILearningClient::Instance();
  // A loss needs more than a fifth of the level done, read from the board at this moment, so the
  // board must still hold its final state here.
  if (ai && (isSuccess || board_().totalProgress > kLeastSentProgress)) ai->SendAILog(request_, "UserTileBehavior");
}

}  // namespace ZtGame
