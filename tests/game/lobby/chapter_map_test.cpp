/*
 * Covers the chapter map: how its opening ends, how a chapter cell is filled again and how the
 * list scrolls to a target. The first test goes through the real scenes, the other two put a
 * single component into the scene. A filling is completed in later frames, so the cell is stepped
 * before its final state is read.
 */
#include "engine/templates/templates.h"
#include "framework/events/zt_event_center.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/zt_event_type.h"
#include "game/lobby/map/init_map_scroller.h"
#include "tests/support/game_fixture.h"

namespace ZtGame {
namespace {

class ChapterMap : public tests::GameFixture {
 protected:
  // Builds a chapter whose last node is the end level. A playing level beyond that node gives a
  // chapter that is complete.
  static MapChapterData Chapter(int playingLevel) {
    MapChapterData chapter;
    for (int id = 1; id <= MapChapterView::MaxLevelNodeCount; ++id) {
      chapter.LevelDatas.push_back({.LevelId = id,
                                    .IsEndLevel = id == MapChapterView::MaxLevelNodeCount,
                                    .LevelStatus = StatusOfLevel(id, playingLevel),
                                    .ChestStatus = MapLevelChestStatus::UnToken});
    }
    return chapter;
  }

  static float DrawnRoute() { return Find("line1")->Require<Image>().FillAmount(); }
};

TEST_F(ChapterMap, EndsItsOpeningWithoutChaptersAndForgetsTheLevelEntered) {
  StartAt("home");
  StepSeconds(1);
  int openings = 0;
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_MAP_ANIMATION_OVER, {}, [&] { ++openings; });
  // Marks level 1 as entered, so that the 0 read at the end shows that the return to the lobby has
  // cleared it.
  GameMapDataManager::Instance().StartGameToRecord(1);
  GoToScene::ToLobbyLevelScene({});
  ASSERT_TRUE(RunUntil([] { return Find("CantDrag"); }));

  // The opening has to end between 1.1 and 1.3 seconds after CantDrag is seen, and must be
  // announced exactly once.
  StepSeconds(1.1f);
  EXPECT_EQ(openings, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(openings, 1);
  EXPECT_FALSE(Find("CantDrag"));
  EXPECT_FALSE(Find("MapStart"));
  EXPECT_EQ(GameMapDataManager::Instance().EnterLevelId(), 0);
}

TEST_F(ChapterMap, RefillsARecycledCellFromItsDataAlone) {
  RegisterGame();
  auto& view = Instantiate("MapChapter_Right", Scene()).Add<MapChapterView>();
  view.SetData(Chapter(3), false);
  Step(3);
  // The route is drawn as far as the playing level: a node at y 400 would give 400 / 1600 = 0.25.
  EXPECT_FLOAT_EQ(DrawnRoute(), view.LevelNode(3)->AnchoredPosition().y / 1600);
  EXPECT_TRUE(Find("level10/Cloudy") && Find("level3/chest") && Find("level4/Lock"));
  EXPECT_FALSE(Find("level2/chest") || Find("ChapterCompleteFlag"));

  // The cloud of a filling that is overtaken before it comes must not come at all.
  view.SetData(Chapter(3), false);
  view.SetData(Chapter(11), false);
  Step(3);
  EXPECT_EQ(DrawnRoute(), 1);
  EXPECT_TRUE(Find("level10/ChapterCompleteFlag"));
  EXPECT_FALSE(Find("Cloudy") || Find("chest") || Find("Lock"));

  // With true the route starts from nothing, which can be seen before the first frame, although
  // the chapter is complete.
  view.SetData(Chapter(11), true);
  EXPECT_EQ(DrawnRoute(), 0);
}

TEST_F(ChapterMap, ScrollsToATargetInEighteenFramesAndStaysThere) {
  Node& list =
      InstantiateText(R"(<node size="720 1280"><ScrollView/><node name="Content" size="720 9000"/></node>)", Scene());
  auto& animation = list.Add<MapProgressPathAnimation>();
  animation.scroller = list.Get<ScrollView>();
  // 1800 in 18 equal steps is 100 a frame, so 17 frames reach 1700. The frames beyond the
  // eighteenth must not carry the list past its target.
  animation.SetEndPos(1800);
  Step(17);
  EXPECT_FLOAT_EQ(animation.scroller->Offset(), 1700);
  Step(5);
  EXPECT_EQ(animation.scroller->Offset(), 1800);
}

}  // namespace

}  // namespace ZtGame
