/*
 * Covers the rules that choose something before or during a deal: which faces a level uses, which
 * curve row sets its seed, and which hidden face comes up next. The cases run on small tables and
 * boards written by hand, so each expected choice can be worked out from the rows. Chance is
 * replaced by a fixed draw where a rule needs it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levelgen/pattern_selected_struct.h"
#include "game/levelgen/rules/adaptive_faces.h"
#include "game/levelgen/rules/curve_rows.h"
#include "game/levelgen/rules/face_pick.h"

namespace ZtGame {
namespace {

using namespace testing;

// One face for each letter, which is its theme; face n unlocks on level n.
std::vector<TileFillConfig> FaceTable(std::string_view themes) {
  std::vector<TileFillConfig> table;
  for (const char theme : themes) {
    const int id = static_cast<int>(table.size()) + 1;
    table.push_back({.Id = id, .TileTheme = {theme}, .UnLockLevel = id});
  }
  return table;
}

TEST(FacePickTest, PrefersSingleThemesAndFallsBackOnTheTablesHead) {
  const auto table = FaceTable("aabccd");
  // Themes b and d have one face each, so faces 3 and 6 come first, and face 1 of theme a takes
  // the third place.
  EXPECT_THAT(PickFaces(table, 6, 3), Optional(ElementsAre(3, 6, 1)));
  // Six faces are unlocked but they have only four themes, so a pick of five is refused.
  EXPECT_EQ(PickFaces(table, 6, 5), std::nullopt);
  // Level 2 unlocks just faces 1 and 2, both of theme a. Two are still given, from the head of the
  // table, but three are not.
  EXPECT_THAT(PickFaces(table, 2, 2), Optional(ElementsAre(1, 2)));
  EXPECT_EQ(PickFaces(table, 2, 3), std::nullopt);
  // The unknown id 99 is dropped, and two faces from the table bring the list up to three.
  EXPECT_THAT(CompleteFaces({3, 99}, table, 3), ElementsAre(3, 4, 2));
}

TEST(FacePickTest, APickBuiltByHandKeepsItsLimits) {
  PatternSelectedStruct pick{.ExclusiveIds = {"9_1"}};
  pick.SetCurrentThemeName("sea");
  pick.Put(1, "red", "sea");
  pick.Put(2, "red", "fruit");
  // Two red faces are the limit, so a third fits only after one is deleted. Face 9 is refused
  // because the entry 9_1 excludes it beside face 1.
  EXPECT_FALSE(pick.CanPut(3, "red"));
  EXPECT_FALSE(pick.CanPut(9, "blue"));
  EXPECT_EQ(pick.AnotherThemeCount, 1);
  pick.Delete(2, "red", "fruit");
  EXPECT_TRUE(pick.CanPut(3, "red"));
  EXPECT_EQ(pick.AnotherThemeCount, 0);
}

TEST(CurveRowsTest, FindsRowsByLineAndByWinRate) {
  const std::vector<CurveLineInfoConfig> table{{7, 5, 50, 6, 0.2f}, {7, 1, 10, 7, 0.5f}, {7, 3, 30, 8, 0.21f}, {8, 2}};
  for (const auto& [line, seed] : {std::pair{3, 30}, {2, 30}, {9, 50}, {0, 10}}) {
    EXPECT_EQ(CurveRowByLine(table, 7, line)->Seed, seed) << line;
  }
  // The nearest value does not win: 0.19 gives the row of 0.21 and not 0.2, and 0.3 goes up to
  // 0.5. Above the highest value, 0.6 also gets 0.5.
  for (const auto& [target, seed] : {std::pair{0.19f, 30}, {0.1f, 50}, {0.3f, 10}, {0.6f, 10}}) {
    EXPECT_EQ(CurveRowByValue(table, 7, target).Seed, seed) << target;
  }
  EXPECT_FALSE(CurveRowByLine(table, 9, 1));
  // For an unknown fill id the lookup by value still returns a row, with 6 kinds, while the lookup
  // by line returns none.
  EXPECT_EQ(CurveRowByValue(table, 9, 0.5f).FillCount, 6);
}

TEST(AdaptiveFacesTest, RatesTheDangerOfTheBar) {
  const std::vector<BoardTile> board{{0, 1, {}}, {1, 2, {0}}, {2, 2, {0}}, {3, 3, {1}}, {4, 3, {1}}};
  // The rating counts the tiles to take until a face in the bar makes three. Face 2 needs tiles 1
  // and 2 and the tile 0 above them, which is 3; face 3 needs 0, 1, 3 and 4. Four more faces in
  // the bar raise the single tile of {1, 1} from 1 to 6.
  const std::pair<std::vector<int>, int> cases[] = {
      {{}, 0}, {{1, 1}, 1}, {{2}, 3}, {{3}, 4}, {{1, 1, 4, 5, 6, 7}, 6}, {{4, 5, 6, 7, 8, 9}, 10}};
  for (const auto& [bar, danger] : cases) {
    EXPECT_EQ(HandleDynamicDifficulty::CalculateDangerousValue(ReadBoardFaces(bar, board, 7)), danger);
  }
}

TEST(AdaptiveFacesTest, HindersWhileSafeAndHelpsInDanger) {
  // Face 1 shows twice, face 2 once and face 3 never.
  const std::vector hidden{1, 2, 3};
  const BoardFaces safe{.free = {1, 1, 2}};
  const BoardFaces tight{.bar = {1, 1, 2}};
  const BoardFaces full{.bar = {1, 1, 2, 4, 5, 6}};
  // On the safe board a draw of 0.89 stays under 0.9 and gives face 3, which never shows, while
  // 0.91 gives face 1. On the tight board at progress 0.7 the same draw helps at a win value of 5
  // and hinders at -5.
  const struct {
    const BoardFaces& board;
    float progress, winValue, draw;
    int face;
    float probability;
  } cases[] = {{safe, 0, 0, 0.89f, 3, 0.9f},    {safe, 0, 0, 0.91f, 1, 0.9f},     {tight, 0.25f, -9, 0.1f, 1, 0.8f},
               {tight, 0.7f, 5, 0.1f, 1, 0.7f}, {tight, 0.7f, -5, 0.1f, 3, 0.7f}, {full, 0, -9, 1, 1, 0}};
  for (const auto& test : cases) {
    HandleDynamicDifficulty choice([&] { return test.draw; });
    EXPECT_THAT(choice.HandleTileDynamicDifficulty(test.board, hidden, test.progress, test.winValue),
                ElementsAre(test.face));
    // The probability belongs to the choice just made, so it is read before the next call.
    EXPECT_FLOAT_EQ(choice.ProbabilityValue(), test.probability);
    EXPECT_THAT(choice.HandleTileDynamicDifficulty(test.board, {}, 0, 0), IsEmpty());
  }
}

}  // namespace
}  // namespace ZtGame
