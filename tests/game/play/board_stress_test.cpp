/*
 * Plays whole levels with random taps, props and revives, and checks the board as it goes. After
 * each frame the faces in play must still come in threes; at intervals the board is left to
 * settle, and then each tile must be where its data says. The frames between these rests let taps
 * fall on tiles that are still moving, which is where tiles could get lost.
 */
#include <map>

#include "engine/core/random.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/play/special/tile_item_handle_shell.h"
#include "tests/support/board_fixture.h"

namespace ZtGame {
namespace {

// A player who taps on every frame, uses props in the middle of everything and revives after each loss.
class BoardStress : public tests::BoardFixture, public testing::WithParamInterface<int> {
 protected:
  void PlayOneFrame() {
    TileItemManager& board = Board();
    // A game that is over with a full bar is a loss and can be revived. The empty board is handled
    // before ChooseTile, which needs at least one tile to choose from.
    if (board.bool_isGameOver && board.SlotValidTileCount() >= board.SlotRealNumber()) return Revive();
    if (chance_.Range(0, 25) == 0) return TapProp(board.propUseCount[chance_.Range(0, 3)].first);
    if (board.levelRemianTile.empty()) return Step();
    Tap(*ChooseTile());
  }

  // Mostly a tile that suits the bar, so that the level gets on; otherwise any, covered or in flight.
  TileItemHandle* ChooseTile() {
    const std::vector<int> bar = FacesOf(Board().ValidBarTiles());
    TileList choices = TilesWhere(tests::TappableTiles(Board()),
                                  [&](const auto& tile) { return std::ranges::count(bar, tile.tileType) > 0; });
    // Range leaves out its upper bound, so one draw in four ignores the bar.
    if (choices.empty() || chance_.Range(0, 4) == 0) choices = Board().levelRemianTile;
    return choices[chance_.Range(0, static_cast<int>(choices.size()))];
  }

  void Revive() {
    // The count is read first, because the loss is only booked some frames after the bar has
    // filled. The dialogs are cleared away before the event that revives the player is posted.
    const int losses = Board().failedCount;
    ASSERT_TRUE(RunUntil([&] { return Board().failedCount > losses; }));
    PopupMgr::Instance().CleanPopUps();
    Step();
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_BACKLIFE);
  }

  static void ExpectWholeTriples() {
    std::map<int, int> counts;
    for (const TileItemHandle* tile : Board().currentLevelTile) {
      const auto onBoard = std::ranges::count(Board().levelRemianTile, tile);
      const auto inBar = std::ranges::count(Board().selectedTile, tile);
      ASSERT_LE(onBoard + inBar, 1) << "tile " << tile->tileNumber;
      // A tile whose triple is already clearing has left the count together with its two partners.
      // A reserved tile still counts, though it may be in neither list. The faces hidden in shells
      // are added below, since they complete triples on the board.
      const bool inPlay = onBoard > 0 || tile->IsReserved() || (inBar > 0 && !tile->bool_isReadyAni);
      if (inPlay && tile->IsMatchable()) ++counts[tile->tileType];
    }
    for (const int face : Special().shellTypeList) ++counts[face];
    for (const auto& [face, count] : counts) ASSERT_EQ(count % 3, 0) << "face " << face;
  }

  static void ExpectInPlace(const TileItemHandle& tile, const Node& parent, Vec2 place, float scale) {
    SCOPED_TRACE(tile.tileNumber);
    EXPECT_EQ(tile.GetNode().Parent(), &parent);
    EXPECT_LT(glm::distance(tile.GetNode().LocalPosition(), place), 0.1f);
    EXPECT_NEAR(tile.GetNode().Scale().x, scale, 0.001f);
    EXPECT_NEAR(glm::length(tile.GetNode().Rotation()), 0, 0.01f);
    EXPECT_EQ(tile.tra_tileRoot->Scale(), Vec2{1});
    // Special tiles do not take their picture from the fill icons, so the check of the sprite is
    // for normal faces only.
    if (!EnumTileType::Normal.IsIn(tile.tileType)) return;
    EXPECT_EQ(tile.FillSprite()->name, TileFillGoodsMgr::Instance().GetFillIconName(tile.tileType));
  }

  static void ExpectTidyAtRest() {
    Settle();
    const TileItemManager& board = Board();
    for (const TileItemHandle* tile : board.levelRemianTile) {
      ExpectInPlace(*tile, *board.tra_tilePar, tile->showPos, board.scaleSize);
      EXPECT_EQ(tile->tra_tileRoot->At<Image>("shadow").Alpha(), tile->IsLight() ? 0 : 1) << tile->tileNumber;
      // A tile may only be held down by tiles that are still on the board; a number left behind
      // here would keep it covered for good.
      for (const int above : tile->upTileList) {
        EXPECT_EQ(std::ranges::count(board.levelRemianTile, above, &TileItemHandle::tileNumber), 1);
      }
    }
    for (int slot = 0; slot < std::ssize(board.selectedTile); ++slot) {
      ExpectInPlace(*board.selectedTile[slot], board.SlotAnchor(slot), {0, 3.7f}, TileItemHandle::scaleSize);
    }
    EXPECT_EQ(board.SlotValidTileCount(), std::ssize(board.selectedTile));
    // Tiles that remain with none to tap would mean a level that can no longer be played.
    EXPECT_TRUE(board.levelRemianTile.empty() || !tests::TappableTiles(board).empty());
  }

 private:
  // Seeding with the level gives each level the same sequence of draws in every run.
  RandomStream chance_{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(BoardStress, NeverLosesATileOrFreezes) {
  constexpr int kFramesBetweenRests = 300;
  constexpr int kFrameLimit = 30000;
  StartLevel(GetParam());
  // A failed ASSERT in a helper only leaves that helper, so the loop has to ask for failures
  // itself. The frame limit ends a level that never gets won.
  for (int frame = 1; Board().gameResult != GameResult::Success && !HasFailure(); ++frame) {
    ASSERT_LT(frame, kFrameLimit);
    PlayOneFrame();
    ExpectWholeTriples();
    if (frame % kFramesBetweenRests == 0 && !Board().bool_isGameOver) ExpectTidyAtRest();
  }
}

// A plain level, then foam, three-in-one, seaweed, shells, octopus tiles and squids, alone and mixed.
INSTANTIATE_TEST_SUITE_P(Levels, BoardStress, testing::Values(10, 12, 22, 69, 32, 75, 82, 112, 118, 129),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace ZtGame
