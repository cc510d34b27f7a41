/*
 * Works the curve viewer and the level generator by taps and typed text, then compares the board
 * they leave behind with the tables or with what was typed. Tests start on level 7 and ask for
 * something else, so a board that was never rebuilt cannot pass by chance. Bad input is checked
 * the other way round, by showing that the first board is still there.
 */
#include <gmock/gmock.h>

#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "tests/tools/panels/panel_fixture.h"

namespace tests {
namespace {

using namespace ZtGame;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds the search bar, which both panels' tests use, and a count of the different faces on the
// board.
class LevelPanels : public PanelFixture {
 protected:
  void Search(const std::string& start) {
    Fill("searchBar/InputField", start);
    driver.Tap("searchBar/InputField");
    // Enter is sent straight to the input signal, and two frames then pass before a caller taps a
    // result.
    Input::Instance().onKey.Emit(Key::Enter);
    Step(2);
  }
  // The set drops repeated faces, so three tiles of one kind count once.
  static size_t KindsOnBoard() {
    const std::vector<int> faces = FacesOf(Board().levelRemianTile);
    return std::set(faces.begin(), faces.end()).size();
  }
};

TEST_F(LevelPanels, AreAbsentFromNormalPlay) {
  StartLevel(7);
  for (const char* node : {"LevelTools", "Button_Test", "Button_TestLine", "Button_TestReplay"})
    EXPECT_FALSE(Find(node));
}

TEST_F(LevelPanels, TheCurveViewerRebuildsTheLevelOfAChosenLine) {
  StartWithTools(7);
  const MapGameLevelConfig& level = *GameMapDataManager::Instance().GetMapGameLevelConfig(27);
  driver.Tap("Button_TestLine");
  Search(std::to_string(level.FillId));
  driver.Tap("Popup/Content/DevOption");
  // Cells are numbered from 0 and difficulty levels from 1, so DiffLevel 1 is CurveLineCell_0.
  driver.Tap(fmt::format("CurveLineCell_{}", level.DiffLevel - 1));
  driver.Tap("btnCreate");

  EXPECT_EQ(Board().LevelId(), 27);
  EXPECT_EQ(UserCacheMgr::Instance().LevelCache().current_level(), 27);
  EXPECT_EQ(Board().deal.seed, GameSceneConfigMgr::Instance().GetSeedBaseInfo(level.FillId, level.DiffLevel)->Seed);
}

TEST_F(LevelPanels, TheCurveViewerSaysNothingOfALevelWithoutACurve) {
  // The table is replaced before the start, so that the panel opens on a game that has read the
  // short one.
  WriteTable("diff_curve_line", R"([{"FillId":1,"LineNumber":1,"Seed":5,"FillCount":3}])");
  StartWithTools(7);
  driver.Tap("Button_TestLine");
  EXPECT_EQ(TextOf("info"), "");
}

TEST_F(LevelPanels, TheGeneratorTakesLevelDifficultyAndSeed) {
  StartWithTools(7);
  driver.Tap("Button_Test");
  // This is a reference into the dealer, so the checks after the second press see the new values
  // without fetching it again.
  const HandleTileFillData& fill = Board().dealer.handleTileFillData;
  Fill("InputFieldLevel", "12");
  Fill("InputFieldDiff", "0.25");
  // The blank after the second comma is deliberate: the list must still come out as 3, 7, 12.
  Fill("InputFieldDiffEvent", "3,7, 12");
  Fill("InputFieldRandomSeed", "4242");
  driver.Tap("ButtonCreate");
  EXPECT_EQ(Board().LevelId(), 12);
  EXPECT_EQ(Board().deal.seed, 4242);
  // A quarter is exact in binary, so plain equality holds.
  EXPECT_EQ(fill.float_partDiff, 0.25f);
  EXPECT_THAT(fill.setDiffEvent, ElementsAre(3, 7, 12));

  Fill("InputFieldLevel", "5");
  Fill("InputFieldRandomSeed", "-5");
  driver.Tap("ButtonCreate");
  // A negative seed is taken as 0, and 0 lets the board draw its own positive seed, which the
  // label then shows.
  EXPECT_EQ(fill.int_randomSeed, 0);
  EXPECT_GT(Board().deal.seed, 0);
  EXPECT_EQ(TextOf("TextRandomSeed"), std::to_string(Board().deal.seed));
}

TEST_F(LevelPanels, TheGeneratorDealsASearchedLayoutWithAnyNumberOfKinds) {
  StartWithTools(7);
  driver.Tap("Button_Test");
  driver.Tap("ButtonMapTools");
  Search("27");
  driver.Tap("Popup/Content/DevOption");
  Fill("InputFieldConst", "4");
  Fill("InputFieldRandomSeed", "77");
  driver.Tap("ButtonCreateMap");
  EXPECT_EQ(Board().int_currentFillId, 27);
  EXPECT_EQ(Board().deal.seed, 77);
  EXPECT_EQ(KindsOnBoard(), 4);

  // Layout 3 has fewer triples than kinds are asked for.
  for (const auto& [fillId, typed, kinds] : {std::tuple("3", "", "14"), {"20", "", "10"}, {"3", "60", "60"}}) {
    // An empty kind count falls back on a number for the layout, 14 for layout 3 and 10 for layout
    // 20. A typed 60 stands even where the triples cannot show that many kinds, and still no tile
    // may be left without a face.
    Fill("InputFieldMap", fillId);
    Fill("InputFieldConst", typed);
    driver.Tap("ButtonCreateMap");
    EXPECT_EQ(TextOf("fillCount"), kinds);
    EXPECT_THAT(FacesOf(Board().levelRemianTile), testing::Each(testing::Gt(0)));
  }
}

TEST_F(LevelPanels, BadInputGetsAMessageAndKeepsTheBoard) {
  StartWithTools(7);
  driver.Tap("Button_Test");
  driver.Tap("ButtonMapTools");
  // The handle is taken before the bad input, and a rebuilt board would have let this tile go.
  const Ref<TileItemHandle> tile = Board().currentLevelTile.front();
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"InputFieldLevel", "9999", "ButtonCreate"},   {"InputFieldDiff", "hard", "ButtonCreate"},
      {"InputFieldDiffEvent", "x", "ButtonCreate"},  {"InputFieldMap", "-1", "ButtonCreateMap"},
      {"InputFieldMap", "777777", "ButtonConstMap"}, {"InputFieldRandomSeed", "1.5", "ButtonCreateMap"},
  };
  for (const auto& [field, text, button] : cases) {
    Fill(field, text);
    driver.Tap(button);
    EXPECT_THAT(TextOf("GameObject_Info/message"), HasSubstr(text));
    // The field is emptied again because buttons read several fields: a level of 9999 left behind
    // would spoil the next case, which also presses ButtonCreate.
    Fill(field, "");
  }
  EXPECT_TRUE(tile);
  EXPECT_EQ(Board().LevelId(), 7);
}

}  // namespace
}  // namespace tests
