/*
 * Checks the board of the brain game as pure data: how tiles are laid out in rows of five, how
 * faces are shared out in triples, and how taps select, deselect and clear. Deal builds each
 * board, and the other helpers look up tiles by kind.
 */
#include "game/play/brain/brain_board.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"

namespace ZtGame {
namespace {

BrainBoard Deal(int tiles, int kinds, int creatValue = 1) {
  std::vector<TileFillBrainConfig> faces(9);
  // The nine faces take the colours 1, 2, 3 in turn, so with three kinds each colour has exactly
  // one.
  for (int i = 0; i < 9; ++i) faces[i].IconSort = i % 3 + 1;
  return BrainBoard({.FillCount = kinds, .TileCount = tiles, .CreatValue = creatValue}, faces);
}

std::vector<int> TilesOfKind(const BrainBoard& board, int kind) {
  std::vector<int> tiles;
  for (int i = 0; i < std::ssize(board.Tiles()); ++i) {
    if (board.Tiles()[i].kind == kind) tiles.push_back(i);
  }
  return tiles;
}

bool HoldsATriple(const BrainBoard& board, int firstRow, int rows) {
  std::map<int, int> counts;
  return std::ranges::any_of(board.Tiles(), [&](const BrainBoard::Tile& tile) {
    // Counting stops at the first kind that reaches three within the rows asked for.
    return tile.row >= firstRow && tile.row < firstRow + rows && ++counts[tile.kind] == 3;
  });
}

TEST(BrainBoard, AShortTopRowLiesAtTheRight) {
  // Ten tiles are made up to twelve, whole triples. Tiles 0 and 1 then form the top row, in
  // columns 3 and 4, above two rows of five.
  const BrainBoard board = Deal(10, 4);
  EXPECT_EQ(board.Rows(), 3);
  EXPECT_EQ(board.Column(2), (std::vector{4, 9}));
  EXPECT_EQ(board.Column(3), (std::vector{0, 5, 10}));
}

TEST(BrainBoard, SharesTheTriplesOutAmongTheKinds) {
  const struct {
    int tiles;
    int kinds;
    std::vector<int> triples;
  } cases[] = {
      {12, 4, {1, 1, 1, 1}}, {21, 3, {3, 2, 2}}, {21, 0, {3, 2, 2}}, {6, 5, {1, 1}}, {27, 40, std::vector(9, 1)}};
  // There are never more kinds than triples or faces: 6 tiles give two kinds, 40 kinds come down
  // to nine. Asking for 0 gives three.
  for (const auto& [tiles, kinds, triples] : cases) {
    const BrainBoard board = Deal(tiles, kinds);
    for (int kind = 0; kind < std::ssize(triples); ++kind) {
      EXPECT_EQ(std::ssize(TilesOfKind(board, kind)), 3 * triples[kind]) << tiles << " tiles, " << kinds << " kinds";
    }
  }
}

TEST(BrainBoard, EveryBandOfRowsHoldsATriple) {
  engine::Random::Seed(1);
  for (int creatValue = 0; creatValue <= 4; ++creatValue) {
    for (int tiles = 3; tiles <= 90; tiles += 3) {
      const BrainBoard board = Deal(tiles, 9, creatValue);
      const int band = std::clamp(creatValue, 1, 3);
      // Twelve tiles have a top row of 12 % 5 = 2, too short for a triple, so single rows are
      // checked from row 1. A band that would reach beyond the last row is left out.
      for (int row = band == 1 && tiles % 5 < 3 ? 1 : 0; row + band <= board.Rows(); row += band) {
        EXPECT_TRUE(HoldsATriple(board, row, band)) << tiles << " tiles, pattern " << creatValue << ", row " << row;
      }
    }
  }
}

TEST(BrainBoard, ThreeAlikeClearAndAnotherKindStartsOver) {
  BrainBoard board = Deal(21, 3);
  const std::vector<int> red = TilesOfKind(board, 0);
  const int blue = TilesOfKind(board, 1).front();

  board.Tap(red[0]);
  EXPECT_FALSE(board.Tap(red[0]));
  board.Tap(red[1]);
  // The blue tile drops both reds and is itself selected, so the next red starts over too. That is
  // why red[0] is only the second of three, and the triple comes back in the order of the taps.
  EXPECT_EQ(board.Tap(blue)->deselected, (std::vector{red[0], red[1]}));
  board.Tap(red[2]);
  EXPECT_FALSE(board.Tap(red[0])->cleared);
  EXPECT_EQ(board.Tap(red[5])->cleared, (BrainBoard::Triple{red[2], red[0], red[5]}));

  EXPECT_FALSE(board.Tap(red[5])) << "a cleared tile";
  EXPECT_EQ(board.Removed(BrainColour::Red), 1);
  EXPECT_EQ(board.Total(BrainColour::Red), 3);
  EXPECT_FLOAT_EQ(board.ClearedShare(), 1.0f / 7);
  EXPECT_FALSE(board.IsWon());
}

}  // namespace
}  // namespace ZtGame
