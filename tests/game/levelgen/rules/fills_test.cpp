/*
 * Deals boards with the challenge, explore, triple and constant fills and checks the rules a
 * finished board keeps, above all that faces come in whole triples. Challenge completes a recipe
 * from the stage and deals it; Tally then counts visible and hidden faces together for
 * ExpectWholeTriples. The remaining cases check how items that lie among the tiles overlap them
 * and find their place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "game/data/ids/ranges.h"
#include "game/levelgen/rules/challenge_fill.h"
#include "game/levelgen/rules/classic_fill.h"
#include "game/levelgen/rules/const_fill.h"
#include "game/levelgen/rules/special_data_helper.h"
#include "game/levelgen/rules/unseeded_fills.h"
#include "tests/support/level_support.h"

namespace ZtGame {
namespace {

using namespace testing;

const TileGameEvent kShells{.SpecialId = 1100, .CountList = {2, 4}};

// The tiles of each face, hidden ones included.
std::map<int, int> Tally(const Deal& deal) {
  std::map<int, int> tally;
  for (const int face : deal.faces) ++tally[face];
  for (const int face : deal.shellTypeList) ++tally[face];
  // A shell's own tile is no face to be matched, and its contents were counted just above. Left
  // in, it would upset the check for multiples of three.
  tally.erase(EnumTileType::Shell.Min);
  return tally;
}

// Fails on a tile without a face or a count that is no multiple of three, and also when the
// shells' counts do not add up to the list of hidden faces.
void ExpectWholeTriples(const Deal& deal) {
  for (const auto& [face, count] : Tally(deal))
    EXPECT_TRUE(face != kNoFace && count % 3 == 0) << count << " of " << face;
  int inShells = 0;
  for (const DealtShell& shell : deal.shells) inShells += shell.count;
  EXPECT_EQ(inShells, std::ssize(deal.shellTypeList));
}

ChallengeBoard Challenge(const PTilePart& part, ChallengeRecipe recipe) {
  // The number of kinds is settled first because both the faces and the highest difficulty are
  // derived from it. A recipe that leaves kinds at 0 gets the number from the stage.
  if (recipe.kinds == 0) recipe.kinds = SetFillCountFromMapLayout(part);
  recipe.faces = Consecutive(1, recipe.kinds);
  recipe.maxDiff = MaxDiffOf(part, recipe.kinds);
  SeededRandom chance(recipe.seed);
  return DealChallenge(part, recipe, chance);
}

TEST(ChallengeFillTest, DeeperStagesHaveFewerKinds) {
  // The first three stages hold 90 tiles each, and going from 5 to 6 to 9 layers takes the kinds
  // from 15 to 12 to 10. The last is a single layer, but its 18 tiles allow only 4.
  EXPECT_EQ(SetFillCountFromMapLayout(tests::Columns(18, 5)), 15);
  EXPECT_EQ(SetFillCountFromMapLayout(tests::Columns(15, 6)), 12);
  EXPECT_EQ(SetFillCountFromMapLayout(tests::Columns(10, 9)), 10);
  EXPECT_EQ(SetFillCountFromMapLayout(tests::Columns(18, 1)), 4);
}

TEST(ChallengeFillTest, EveryElementTogetherStillMakesWholeTriples) {
  const PTilePart part = tests::Pyramid();
  const std::vector<TileGameEvent> events{{.SpecialId = 2000, .Percent = 25},
                                          {.SpecialId = 2200, .Percent = 20, .OpenClosePercent = {1, 0}},
                                          {.SpecialId = 1200, .GroupList = {2, 1, 0, 4}},
                                          {.SpecialId = 1000, .GroupCount = 1},
                                          {.SpecialId = 2100, .Count = 2},
                                          kShells};
  // The seed also varies the other inputs: difficulty runs from 0.05 to 1.5, and the dispersed
  // percentage cycles through 50, 100 and 0.
  for (int seed = 1; seed <= 30; ++seed) {
    const float difficulty = 0.05f * static_cast<float>(seed);
    const Deal deal =
        Challenge(part, {.seed = seed, .difficulty = difficulty, .events = events, .dispersedPercent = seed % 3 * 50})
            .deal;
    ExpectWholeTriples(deal);
    EXPECT_EQ(Tally(deal).size(), 9u);
    EXPECT_EQ(Tally(deal)[1000], 3);
    // Each shell holds one more than its entry in the count list, so 2 and 4 become 3 and 5, with
    // the larger first.
    EXPECT_THAT(deal.shells, ElementsAre(Field(&DealtShell::count, 5), Field(&DealtShell::count, 3)));
    EXPECT_THAT(deal.seaweed, AllOf(SizeIs(8), Each(Field(&DealtSeaweed::open, true))));
    // Foam keeps to numbers below 50 and squids to 50 and above, so the two never share one.
    EXPECT_THAT(deal.foam, AllOf(SizeIs(Ge(10u)), Each(Lt(50))));
    EXPECT_THAT(deal.squids, AllOf(SizeIs(2), Each(Ge(50))));
  }
}

TEST(ChallengeFillTest, OddCasesLeaveNoTileWithoutAPartner) {
  // With room for one shell, both entries go into it: 2 and 4 make 6, and one more makes 7.
  const PTilePart onePlaceForShells = tests::StageOf("heap 0 100 2 Center\n| [][][][]");
  const Deal crowded = Challenge(onePlaceForShells, {.seed = 1, .difficulty = 1, .events = {kShells}}).deal;
  ExpectWholeTriples(crowded);
  EXPECT_THAT(crowded.shells, ElementsAre(Field(&DealtShell::count, 7)));

  // A single layer has nothing lying beneath another tile, and no shell is made; the event is
  // skipped and the triples stay whole.
  const Deal flat = Challenge(tests::Columns(12, 1), {.seed = 1, .difficulty = 1, .events = {kShells}}).deal;
  ExpectWholeTriples(flat);
  EXPECT_THAT(flat.shells, IsEmpty());

  // Nine tiles make three triples, too few for the nine kinds asked for.
  const ChallengeBoard moreKindsThanTriples = Challenge(tests::Columns(3, 3), {.seed = 1, .difficulty = 1, .kinds = 9});
  ExpectWholeTriples(moreKindsThanTriples.deal);

  // Two kinds on 96 tiles cannot come near a difficulty of 0.01. The plan is left empty, but the
  // board is still dealt in whole triples.
  const ChallengeBoard gaveUp = Challenge(tests::Columns(48, 2), {.seed = 1, .difficulty = 0.01f, .kinds = 2});
  EXPECT_THAT(gaveUp.plan.selectFillTypeList, IsEmpty());
  ExpectWholeTriples(gaveUp.deal);
}

TEST(ChallengeFillTest, OctopusGroupsBeyondTheNineColoursAreCountedAndLeftOut) {
  const TileGameEvent tenGroups{.SpecialId = 1200, .GroupList = std::vector(10, 1)};
  const ChallengeBoard board =
      Challenge(tests::Pyramid(), {.seed = 1, .difficulty = 1, .kinds = 12, .events = {tenGroups}});
  // Ten groups meet nine colours, so one is dropped and reported by this count while the other
  // nine are dealt.
  EXPECT_EQ(board.droppedOctopusGroups, 1);
  const auto tally = Tally(board.deal);
  EXPECT_EQ(std::ranges::count_if(tally, [](const auto& kind) { return EnumTileType::Octopus.IsIn(kind.first); }), 9);
  ExpectWholeTriples(board.deal);
}

TEST(ChallengeFillTest, ACurveRowDealsTheClassicBoardAndMakesNoShells) {
  const PTilePart part = tests::Pyramid();
  // The curve row's seed 77 and 6 kinds take the place of the recipe's own. Comparing whole deals
  // also shows that the shell event had no effect.
  const Deal deal = Challenge(part, {.seed = 1, .events = {kShells}, .curveRow = {{77, 6}}}).deal;
  EXPECT_EQ(deal, DealClassic(part, ShareTriples(Consecutive(1, 6), part.total_tiles()), 77));
}

TEST(ChallengeFillTest, TheFirstOctopusesLieFree) {
  const TileGameEvent octopus{.SpecialId = 1200, .GroupList = {2}};
  const Deal deal =
      Challenge(tests::Pyramid(), {.seed = 3, .difficulty = 1, .events = {octopus}, .introducesOctopus = true}).deal;
  // Covered tiles are numbered ahead of free ones, so the free tiles are found at the end of the
  // list. No other event is set, so a face above 1200 is an octopus.
  EXPECT_GE(std::count_if(deal.faces.end() - 4, deal.faces.end(), [](int face) { return face > 1200; }), 3);
  ExpectWholeTriples(deal);
}

TEST(ConstFillTest, GathersRenamesOrOverwrites) {
  // Tile 99 does not exist on a board of six tiles and has to be passed over.
  const NormalLevelConstFill row{.TileNumber = {0, 1, 2, 99}, .Config = {2, 2, 2, 2}};
  const std::vector<TileTypeInfo> kinds{{1, 1}, {2, 1}};
  const Deal dealt{.faces = {2, 1, 2, 1, 2, 1}};
  Deal gathered = dealt;
  ApplyClassicConstFill(row, 1, kinds, gathered);
  // Tiles 0 to 2 end up with one face and the rest with the other, so there are still three of
  // each.
  EXPECT_THAT(gathered.faces, ElementsAre(1, 1, 1, 2, 2, 2));
  Deal renamed = dealt;
  ApplyChallengeConstFill(row, 1, kinds, renamed);
  EXPECT_THAT(renamed.faces, ElementsAre(2, 2, 2, 1, 1, 1));
  Deal overwritten = dealt;
  ApplyClassicConstFill(row, kDirectConstFill, kinds, overwritten);
  // Writing faces directly changes only tiles 0 to 2. The board ends with four 2s and two 1s, so
  // this mode does not keep triples whole.
  EXPECT_THAT(overwritten.faces, ElementsAre(2, 2, 2, 1, 2, 1));
}

TEST(ExploreFillTest, DropsKindsOnReplays) {
  PTilePart part = tests::Pyramid();
  part.set_fill_tiles(8);
  SeededRandom chance(5);
  // Both deals draw from the same source, so the second one depends on the first having run.
  for (const int reduction : {0, 2}) {
    const Deal deal = DealExplore(part, Consecutive(1, 8), reduction, chance);
    ExpectWholeTriples(deal);
    EXPECT_EQ(std::ssize(Tally(deal)), 8 - reduction);
  }
}

TEST(TripleFillTest, GradesSplitKindsOffAndAShortPoolStops) {
  const std::vector counts{9, 6};
  // Grade 1 splits the kind of six tiles into two of three and leaves the nine together. A very
  // high grade stops at five kinds, as 15 tiles make no more than five triples.
  EXPECT_THAT(SplitKindsByGrade(counts, 1),
              ElementsAre(TileTypeInfo{0, 3, 9}, TileTypeInfo{1, 1, 3}, TileTypeInfo{2, 1, 3}));
  EXPECT_THAT(SplitKindsByGrade(counts, 99), SizeIs(5));
  EXPECT_THAT(Tally(DealTriple(tests::Columns(6, 3), SplitKindsByGrade(counts, 0), 1)),
              ElementsAre(Pair(kNoFace, 3), Pair(1, 9), Pair(2, 6)));
}

TEST(FishItemsTest, LargeTilesAndShellMouthsOverlapByTheirOwnReach) {
  constexpr int kKey = 100000;
  const struct {
    int face, direction, x, y;
    // An ordinary tile reaches 89 units each way. The large one reaches 139 sideways when it faces
    // Left but not when it faces Up, and the shell reaches 100 down but not 60 up.
    bool overlaps;
  } cases[] = {{1, Center, 89, -89, true}, {1, Center, 90, 0, false},     {kKey, Left, 139, 0, true},
               {kKey, Up, 139, 0, false},  {1100, Center, 0, -100, true}, {1100, Center, 0, 60, false}};
  for (const auto& [face, direction, x, y, overlaps] : cases) {
    PVector2 other;
    other.set_x(x);
    other.set_y(y);
    EXPECT_EQ(SpecialDataHelper::JudgeTileDistanceIntersect(face, direction, {}, 1, Center, other), overlaps) << face;
  }
}

TEST(FishItemsTest, LieUnderTheirAnchorAndStopWithoutOne) {
  SeededRandom chance(1);
  const SaveFishKeyConfig barrels{.FishPositionList = {{9, 0}, {0, 0}, {9, 0}}, .SaveMode = 1};
  const auto items =
      SpecialDataHelper::GetFishSpecialTileInfo(tests::StageOf("heap -150 200 2 Center"), barrels, chance);
  // Three positions are listed, but the last finds no anchor, so only two items come back.
  ASSERT_EQ(items.size(), 2u);
  // The item lies 50 right of and 50 below the heap at (-150, 200).
  EXPECT_EQ(items[0].pTileInfo.pos().x(), -100);
  EXPECT_EQ(items[0].pTileInfo.pos().y(), 150);
  // The heap holds tiles 0 and 1, so the items become 2 and 3. The first lies under both tiles and
  // the second item, which itself sits between tile 1 and tile 0.
  EXPECT_THAT(items[0].pTileInfo.uptile(), ElementsAre(0, 1, 3));
  EXPECT_THAT(items[1].pTileInfo.uptile(), ElementsAre(1));
  EXPECT_THAT(items[1].pTileInfo.downtile(), ElementsAre(0, 2));
}

}  // namespace
}  // namespace ZtGame
