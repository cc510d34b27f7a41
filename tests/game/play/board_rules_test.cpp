/*
 * Checks the board's rules as plain functions on lists of faces and tiles, without dealing a
 * level. Slots, revives and hints follow from their arguments alone. The prop tests run on an
 * engine fixture and repeat their random draws, so that an answer which is wrong only now and then
 * still shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/play/board/slot_rules.h"
#include "game/play/hints/hint_search.h"
#include "game/play/props/prop_rules.h"
#include "tests/support/engine_fixture.h"

namespace ZtGame {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Faces = std::vector<int>;
using Slots = std::array<int, 2>;

constexpr int kShell = 1100;
constexpr int kKey = 100000;

// A tile goes behind the last of its face that still waits, or else to the end. In {1, 2, 2, 3} a
// 2 gets slot 3 with partners at 1 and 2, while three 1s that are clearing no longer attract
// another 1.
TEST(SlotRules, ATileJoinsThoseThatWaitForIt) {
  const struct {
    Faces bar;
    int face;
    int slot;
    std::optional<Slots> partners;
  } cases[] = {
      {{}, 1, 0, {}},
      {{1, 2, 3}, 1, 1, {}},
      {{1, 2, 2, 3}, 2, 3, Slots{1, 2}},
      // The first three are clearing.
      {{1, 1, 1, 2}, 1, 4, {}},
      {{1, 1, 1, 2, 1, 1, 3}, 1, 6, Slots{4, 5}},
  };
  for (const auto& expected : cases) {
    const BarEntry entry = EnterBar(expected.bar, expected.face);
    EXPECT_EQ(entry.slot, expected.slot) << testing::PrintToString(expected.bar);
    EXPECT_EQ(entry.partners, expected.partners) << testing::PrintToString(expected.bar);
  }
}

// A digit stands for one revive spent at that level, and an "a" behind it for the second: "21"
// becomes "2a1" when level 2 is revived again.
TEST(SlotRules, EachOfTheFirstLevelsHasTwoFreeRevives) {
  EXPECT_EQ(SpendFreeRevive("", 2), "2");
  EXPECT_EQ(SpendFreeRevive("21", 2), "2a1");
  EXPECT_EQ(SpendFreeRevive("2a", 1), "2a1");
  EXPECT_EQ(SpendFreeRevive("2a1", 2), std::nullopt);
  EXPECT_EQ(SpendFreeRevive("", 4), std::nullopt);
}

using PropRules = tests::EngineFixture;

TEST_F(PropRules, TheWandPrefersPairsAndNeverPicksShellsOrFishItems) {
  const auto target = [](Faces bar, Faces board) {
    const WandTarget chosen = DataRid(bar, board).value_or(WandTarget{});
    return Slots{chosen.face, chosen.count};
  };
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(target({12, 7, 7}, {1}), (Slots{7, 1}));
    EXPECT_THAT(target({12, 15}, {1}), AnyOf(Slots{12, 2}, Slots{15, 2}));
    EXPECT_EQ(target({}, {kShell, 4, kKey}), (Slots{4, 3}));
  }
  EXPECT_FALSE(DataRid({}, Faces{kShell, kKey}));
}

TEST_F(PropRules, AShuffleKeepsAllFacesAndBringsUpOneThatHelps) {
  for (int draw = 0; draw < 50; ++draw) {
    Faces free{1, kShell, 2, 3};
    Faces covered{4, 6, kKey, 7, 5, 9};
    ShuffleFaces(Faces{5, 5, 8, 11}, free, covered);
    EXPECT_EQ(free[1], kShell);
    EXPECT_EQ(covered[2], kKey);
    EXPECT_THAT(free, Contains(5));
    // With both lists joined, the check shows that faces only changed places and none was lost or
    // doubled.
    free.insert(free.end(), covered.begin(), covered.end());
    EXPECT_THAT(free, UnorderedElementsAreArray({1, 2, 3, 4, 5, 6, 7, 9, kShell, kKey}));
  }
}

TEST_F(PropRules, TheShufflePathEndsNearTheDice) {
  const std::vector<engine::Vec2> ring{{0, 10}, {10, 0}, {0, -10}, {-10, 0}};
  // The ring point nearest to {20, -5} is the second, {10, 0}; the one nearest to {0, 20} is the
  // first.
  EXPECT_EQ(CalculateChangePath(ring, {20, -5}).size(), 4 + 2 + 1);
  EXPECT_EQ(CalculateChangePath(ring, {0, 20}).size(), 2 * 4 + 2);
}

TEST(HintSearch, PrefersTheShortestWayThatFits) {
  const std::vector<BoardTile> open{{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
  EXPECT_THAT(FindHint(Faces{2, 3, 3}, open, 4), ElementsAre(5));
  EXPECT_THAT(FindHint(Faces{2}, open, 2), ElementsAre(3, 4));
  EXPECT_THAT(FindHint(Faces{}, open, 3), ElementsAre(0, 1, 2));
  EXPECT_THAT(FindHint(Faces{2}, open, 1), IsEmpty());

  // Tile 2 lies under a free tile, and tile 3 under that.
  const std::vector<BoardTile> layered{{0, 1}, {1, 9}, {2, 1, {1}}, {3, 8, {2}}};
  // Tile 1 has to be taken on the way and fills a place too, so an answer of two tiles needs room
  // for three.
  EXPECT_THAT(FindHint(Faces{1}, layered, 3), ElementsAre(0, 2));
  EXPECT_THAT(FindHint(Faces{1}, layered, 2), IsEmpty());
  EXPECT_THAT(FindHint(Faces{8, 8}, layered, 5), IsEmpty());
}

}  // namespace
}  // namespace ZtGame
