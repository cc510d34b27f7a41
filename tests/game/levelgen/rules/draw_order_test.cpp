// Stored and served seeds name boards, so these sequences are pinned.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/levelgen/rules/challenge_fill.h"
#include "game/levelgen/rules/classic_fill.h"
#include "game/levelgen/rules/list_sort.h"
#include "tests/support/level_support.h"

namespace ZtGame {
namespace {

using testing::ElementsAre;

TEST(SeededRandomTest, KeepsItsSequenceAndAnEmptyRangeConsumesAValue) {
  SeededRandom random(42);
  EXPECT_EQ(random.Next(0, 100), 66);
  // The empty range returns its bound but still draws, so the 12 below is the third value of the
  // sequence. Skipping that draw would shift each number after it.
  EXPECT_EQ(random.Next(5, 5), 5);
  EXPECT_EQ(random.Next(0, 100), 12);
  EXPECT_EQ(random.Next(-100, 0), -48);
  EXPECT_THROW(random.Next(1, 0), std::invalid_argument);
}

TEST(SeededRandomTest, ExtremeSeedsStayInRange) {
  // INT32_MIN has no positive counterpart in an int, so a seed cannot simply be negated to make it
  // positive.
  for (const int seed : {INT32_MIN, INT32_MAX, 1'800'000'000}) {
    SeededRandom random(seed);
    for (int i = 0; i < 500; ++i) ASSERT_LT(random.NextIndex(7), 7u) << seed;
  }
}

TEST(ListSortTest, PutsEqualElementsWhereItAlwaysHas) {
  std::vector<int> list = Consecutive(0, 24);
  // Many elements share a key, and the sort is not stable: the multiples of three come out as 0,
  // 18, 21, 3. Replacing it with another algorithm, even a correct one, would move such ties and
  // change the boards.
  ListSort(list, [](int value) { return value % 3; });
  EXPECT_THAT(list, ElementsAre(0, 18, 21, 3, 12, 6, 15, 9, 13, 22, 19, 7, 4, 1, 10, 16, 20, 11, 14, 8, 5, 2, 17, 23));
}

TEST(ListSortTest, SortsEverySizeAlsoWhenTheDepthRunsOut) {
  SeededRandom random(1);
  for (int size = 0; size < 70; ++size) {
    // Limits of 0 and 1 soon use up the depth and force the sorter's other branch, which ordinary
    // lists seldom reach.
    for (const int depthLimit : {0, 1, 12}) {
      std::vector<int> list = Consecutive(0, size);
      random.Shuffle(list);
      detail::IntroSorter<int, std::less<>>({}).Sort(list, depthLimit);
      ASSERT_EQ(list, Consecutive(0, size));
    }
  }
}

TEST(ClassicFillTest, OrdersTheKindsAndSharesTheTriples) {
  std::vector<int> order;
  for (const TileTypeInfo& kind : ShareTriples(Consecutive(0, 10), 30)) order.push_back(kind.typeId);
  // The kinds do not come out by id, and a deal depends on this order as well as on the quotas.
  EXPECT_THAT(order, ElementsAre(1, 9, 4, 8, 2, 3, 7, 6, 5, 0));

  std::vector<int> quotas;
  for (const TileTypeInfo& kind : ShareTriples(Consecutive(1, 7), 100)) quotas.push_back(kind.groupCount);
  // 100 tiles make 33 triples. Seven kinds get four each, and the five left over go to the first
  // five kinds; one tile stays unshared.
  EXPECT_THAT(quotas, ElementsAre(5, 5, 5, 5, 5, 4, 4));
}

TEST(LayeredPlacementTest, OneSeedGivesOneBoard) {
  const struct {
    int seed;
    float difficulty;
    std::string faces;
    float reached;
  } cases[] = {{7, 0.6f, "232222423413114111413143134444233223", 0.58333337f},
               {2024, 1.4f, "324323313433141211124214214412334224", 1.3851569f}};
  const PTilePart part = tests::Columns(6, 6);
  for (const auto& [seed, difficulty, faces, reached] : cases) {
    // A fresh source for each case keeps one deal from shifting the draws of the next.
    SeededRandom chance(0);
    const ChallengeBoard board = DealChallenge(part, {seed, difficulty, MaxDiffOf(part, 4), 4, {1, 2, 3, 4}}, chance);
    std::string dealt;
    for (const int face : board.deal.faces) dealt += std::to_string(face);
    EXPECT_EQ(dealt, faces);
    // Compares the floats exactly, so even reordering the additions behind the reached difficulty
    // can fail here.
    EXPECT_EQ(board.plan.calculateDiff, reached);
  }
}

}  // namespace
}  // namespace ZtGame
