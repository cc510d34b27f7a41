/*
 * Checks the level content that ships with the game. Some tests let a solver play all boards,
 * which takes long; others spoil the content on purpose to show that the checks notice. The rest
 * compare rows within and across tables. Each test has its own content in the fixture, so changes
 * do not reach the next one.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/data/config/table_rows.h"
#include "game/data/ids/ranges.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/level_support.h"
#include "tools/levels/level_check.h"
#include "tools/levels/seed_search.h"

namespace ZtGame {
namespace {

using namespace testing;

constexpr int kThreads = 3;

class ShippedLevelsTest : public tests::FrameworkFixture {
 protected:
  LevelContent content{tests::ShippedContent()};
};

TEST_F(ShippedLevelsTest, LongTheSolverWinsEveryMapBoard) { EXPECT_THAT(CheckMapLevels(content, kThreads), IsEmpty()); }

TEST_F(ShippedLevelsTest, LongTheSolverWinsEveryChallengeBoard) {
  EXPECT_THAT(CheckChallengeLevels(content, kThreads), IsEmpty());
}

TEST_F(ShippedLevelsTest, TheCheckFindsALostBoardAndAMissingLayout) {
  // Index 99 is level 100, since the ids start at 1. The second entry, level 5, then gets a layout
  // number that does not exist.
  content.levels = {content.levels.at(99), content.levels.at(4)};
  content.levels[1].FillId = 777;
  // Opening all faces from level 1 and raising the fill count makes the first board too hard for
  // the solver.
  for (TileFillConfig& face : content.faces) face.UnLockLevel = 1;
  for (CurveLineInfoConfig& row : content.curveRows) row.FillCount = 45;
  EXPECT_THAT(CheckMapLevels(content, 1), ElementsAre(HasSubstr("level 100: the solver loses"), HasSubstr("777")));
}

TEST_F(ShippedLevelsTest, TheCheckRefusesEventsThatABoardCannotHold) {
  // Each event breaks a different limit. The round brackets in the vector give ten entries of 1,
  // and neither 2 nor the sum 4 can be divided by three.
  const struct {
    TileGameEvent event;
    const char* fault;
  } cases[] = {
      {{.EventId = 1, .SpecialId = 1300, .GroupCount = 1}, "kiss-fish"},
      {{.EventId = 1, .SpecialId = 1200, .GroupList = std::vector(10, 1)}, "octopus colours"},
      {{.EventId = 1, .SpecialId = 1100, .CountList = {2, 2}}, "no whole triples"},
      {{.EventId = 1, .SpecialId = 2100, .Count = 50}, "squids"},
  };
  ChallengeGameLevelConfig level = content.challengeLevels.at(0);
  // All cases use the event id 1, so this one level picks up whichever event the loop puts in.
  level.Events = {1};
  content.challengeLevels = {level};
  for (const auto& [event, fault] : cases) {
    SCOPED_TRACE(fault);
    content.events = {event};
    EXPECT_THAT(CheckChallengeLevels(content, 1), ElementsAre(HasSubstr(fault)));
  }
}

TEST_F(ShippedLevelsTest, TheSearchFindsTheShippedRowsAgain) {
  const MapGameLevelConfig& level = content.levels.at(6);
  // Leaves just the rows for the layout of level 7, since the search is made for that one level.
  // The comparison then looks at the seeds alone, in order.
  std::erase_if(content.curveRows, [&](const auto& row) { return row.FillId != level.FillId; });
  EXPECT_TRUE(std::ranges::equal(SearchCurveRows(content, level), content.curveRows, {}, &CurveLineInfoConfig::Seed,
                                 &CurveLineInfoConfig::Seed));
}

TEST_F(ShippedLevelsTest, TheFirstLevelsCannotFillTheBarAndTheNextReviveForFree) {
  for (const CurveLineInfoConfig& row : content.curveRows) {
    // Two each of three faces leave a slot free.
    if (row.FillId <= 2) EXPECT_LE(row.FillCount, 3);
    // Unlike the limit above, this one covers the first five layouts.
    if (row.FillId <= 5) EXPECT_EQ(row.DiffValue, 1);
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(content.levels.at(i).FreeRevive, 1) << "level " << i + 1;
}

TEST_F(ShippedLevelsTest, TheTablesAreDenseAndAgree) {
  int nextLevel = 1;
  for (const MapChapterConfig& chapter : TableRows<MapChapterConfig>("map_chapters")) {
    // Compares each start with the level after the previous end. Chapters 1 to 20 and 21 to 40 are
    // compared with 1 and 21 and leave 41, so a gap or an overlap fails here.
    EXPECT_EQ(chapter.StartLevel, std::exchange(nextLevel, chapter.EndLevel + 1));
  }
  EXPECT_EQ(nextLevel - 1, std::ssize(content.levels));
  EXPECT_EQ(TableRows<MapGameLevelConfig>("map_gamelevel_br").size(), content.levels.size());
  // An id is one more than its index, which the lookup by `LevelId - 1` below relies on.
  for (int i = 0; i < std::ssize(content.levels); ++i) EXPECT_EQ(content.levels[i].LevelId, i + 1);
  for (int i = 0; i < std::ssize(content.faces); ++i) EXPECT_EQ(content.faces[i].Id, i + 1);
  // Such a row would deal the level from a curve row, which the check does not play.
  for (const char* table : {"map_gamelevel_new", "map_gamelevel_explore_fill"}) {
    for (const NewGameLevelInfo& row : TableRows<NewGameLevelInfo>(table)) {
      EXPECT_FALSE(FillIdRange::ChallengeLevel.IsIn(content.levels.at(row.LevelId - 1).FillId)) << row.LevelId;
    }
  }
}

TEST_F(ShippedLevelsTest, TheFirstLevelsCannotBeLost) {
  for (const CurveLineInfoConfig& row : content.curveRows) {
    // The limit is tested by the row's level here, whereas the earlier test goes by its layout; a
    // row carries both numbers.
    if (row.LevelId <= 2) EXPECT_LE(row.FillCount, 3);
  }
}

}  // namespace
}  // namespace ZtGame
