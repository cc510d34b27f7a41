/*
 * Pins down the tap rules of the board and the strength of its two players with positions small
 * enough to follow by hand. Stacks turns letters into a Position; tests then change single tiles,
 * the bar or the slots before handing it on. A Playfield is built from a BoardShape and the same
 * position, then moves on by Tap, and its tile indices here equal the numbers Stacks gave out. One
 * test plays a whole generated board and rebuilds the position itself after each tap, so its own
 * small copy of the rules has to agree with the solver's.
 */
#include "tools/levels/solver/solver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levelgen/rules/classic_fill.h"
#include "tests/support/level_support.h"
#include "tools/levels/solver/simple_player.h"

namespace ZtGame {
namespace {

// Stacks of letters, each from its top tile down; tiles are numbered in reading order.
Position Stacks(std::initializer_list<std::string_view> stacks, std::string_view bar = "") {
  Position position{.bar = {bar.begin(), bar.end()}};
  int x = 0;
  for (const std::string_view stack : stacks) {
    std::vector<int> above;
    for (const char face : stack) {
      const int number = static_cast<int>(position.tiles.size());
      // The list holds every tile higher in the stack, not just the nearest, so "abc" gives the
      // third tile {0, 1}. A tile is free once its list is empty.
      position.tiles.push_back({number, face, above, x});
      above.push_back(number);
    }
    x += 200;
  }
  return position;
}

TEST(SolverTest, TellsWinnableBoardsFromLostOnes) {
  EXPECT_TRUE(SolverWins(Stacks({"abcabcabc"})));
  Position tight = Stacks({"abcdefgaabbccddeeffgg"});
  // The single stack forces the order, and its first seven tiles are all different, so the bar is
  // full before a second "a" can be reached.
  EXPECT_FALSE(SolverWins(tight));

  // Six tiles wait in the bar and "d" must go first, which makes seven. With an eighth slot the
  // "a", "b" and "c" below can each complete a triple, and the last two "d" join the first.
  tight = Stacks({"dabcdd"}, "aabbcc");
  EXPECT_FALSE(SolverWins(tight));
  tight.extraSlots = 1;
  EXPECT_TRUE(SolverWins(tight));
}

TEST(SolverTest, WinsFromPositionsRebuiltAfterEveryTap) {
  const PTilePart part = tests::Pyramid();
  Position position = StartPosition(part, DealClassic(part, ShareTriples(Consecutive(1, 7), part.total_tiles()), 3));
  Solver solver;
  while (const std::optional<int> number = solver.NextTap(position)) {
    const auto tile = std::ranges::find(position.tiles, *number, &PositionTile::number);
    ASSERT_TRUE(tile->upTiles.empty());
    // The face is copied out because the next line erases from the bar, which would leave a
    // reference into it dangling.
    const int face = position.bar.emplace_back(tile->face);
    if (std::ranges::count(position.bar, face) == 3) std::erase(position.bar, face);
    ASSERT_LT(position.bar.size(), 7u);
    // This ends the life of the iterator, so the loop below works with the number alone.
    position.tiles.erase(tile);
    for (PositionTile& other : position.tiles) std::erase(other.upTiles, *number);
  }
  // The loop also ends when the solver finds no tap, so only an empty board proves a win.
  EXPECT_TRUE(position.tiles.empty());
}

TEST(PlayfieldTest, SeaweedFlipsWhileFreeAndNeverLocksTheBoard) {
  Position position = Stacks({"ab", "a", "a", "bb"});
  // Tiles 2 and 3 are free and start in opposite states, while tile 1 lies under tile 0. The tap
  // on 0 flips the two free ones; tile 1 was still covered at that moment and stays closed.
  position.seaweed = {{1, false}, {2, false}, {3, true}};
  const BoardShape shape(position);
  Playfield field(shape, position);
  EXPECT_FALSE(field.Tappable().Has(2));
  field.Tap(0);
  EXPECT_FALSE(field.Tappable().Has(1));
  EXPECT_TRUE(field.Tappable().Has(2));
  EXPECT_FALSE(field.Tappable().Has(3));

  position = Stacks({"a", "a", "a"});
  // Every tile is free and closed here, so a strict reading would leave nothing to tap.
  position.seaweed = {{0, false}, {1, false}, {2, false}};
  EXPECT_TRUE(SolverWins(position));
}

TEST(PlayfieldTest, AShellDealsOneTileAtATimeAndThenBreaks) {
  Position position = Stacks({"a?b", "b", "b"});
  // The "?" becomes a shell with two hidden "a", lying between tile 0 and tile 2.
  position.tiles[1].face = 1100;
  position.tiles[1].shellCount = 2;
  position.shellTypeList = {'a', 'a'};
  const BoardShape shape(position);
  Playfield field(shape, position);
  const int mouth = shape.shells[0].mouth;
  field.Tap(0);
  field.Tap(3);
  // One hidden tile is already out at the mouth. Tapping it brings the second, and with nothing
  // left inside the shell no longer covers tile 2.
  EXPECT_EQ(field.HiddenTiles(), 1);
  EXPECT_FALSE(field.Tappable().Has(2));
  field.Tap(mouth);
  EXPECT_TRUE(field.Tappable().Has(mouth));
  EXPECT_TRUE(field.Tappable().Has(2));
}

TEST(PlayfieldTest, AThreeInOneSlotLastsUntilATripleNeedsIt) {
  Position position = Stacks({"?aabbccda"});
  position.tiles[0].face = 1000;
  // Tile 0 completes the triple of 1000 and gives an eighth slot. Tiles 1 to 7 then leave
  // "aabbccd" in the bar, seven tiles without a loss, and the last "a" makes the triple that uses
  // the slot up.
  position.bar = {1000, 1000};
  const BoardShape shape(position);
  Playfield field(shape, position);
  for (int tile = 0; tile < 8; ++tile) field.Tap(tile);
  EXPECT_FALSE(field.Lost());
  EXPECT_EQ(field.Slots(), 8);
  field.Tap(8);
  EXPECT_EQ(field.Slots(), 7);
}

TEST(PlayfieldTest, FreeingTheFishItemsWinsWhateverIsLeft) {
  // The eight letters under the item are all different and could never be cleared, so the win has
  // to come from freeing the item.
  Position position = Stacks({"ab?cdefghij"});
  position.tiles[2].face = 100000;
  EXPECT_TRUE(SolverWins(position));
}

TEST(SimplePlayerTest, CannotSeeThroughTiles) {
  // There is room for one guess, and only the first stack hides a tile that empties the bar.
  const Position gamble = Stacks({"xabccxx", "yzzzyy"}, "aabbc");
  SeededRandom random(1);
  EXPECT_TRUE(SolverWins(gamble));
  // After "x" the "a" below completes a triple, but after "y" the "z" below is the seventh tile.
  // The solver knows which to take, while a player who sees only the tops must sometimes choose
  // wrongly, hence a rate well inside 0 and 1.
  EXPECT_THAT(SimpleWinRate(gamble, 200, random), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.8f)));
}

}  // namespace
}  // namespace ZtGame
