/*
 * Feeds progress events to the pet widget of a running level and reads the result from the board's
 * additional slots and the fill of the widget's bar. Each event stands for one cleared triple, and
 * a full bar sets off the skill unless its show is still running. The level must be started before
 * anything else, since the widget is reached through the board's window.
 */
#include "game/lobby/pets/game_pet_handle.h"

#include "framework/events/zt_event_center.h"
#include "game/data/zt_event_type.h"
#include "game/play/window/game_window.h"
#include "tests/support/board_fixture.h"

namespace ZtGame {
namespace {

constexpr int kShark = 7009;
constexpr int kNeed = 6;
// Long enough for the show and the movement of the bar after it to be over.
constexpr float kShowAndBarSeconds = 4;

class GamePetHandleTest : public tests::BoardFixture {
 protected:
  void StartWithPet(int petId) {
    StartLevel(7);
    Widget().SetActive(true);
    Widget().Require<GamePetHandle>().InitPage(petId);
  }

  static Node& Widget() { return *Board().gameWindow->object_PetRoot; }
  static float Fill() { return Widget().At<Image>("havepet/PetProgress/PetProgressImage").FillAmount(); }
  // Posts the events within one frame, without playing any tiles.
  static void ClearTriples(int count) {
    for (int i = 0; i < count; ++i) ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_PET_UPDATEPROGRESS);
  }
};

TEST_F(GamePetHandleTest, TriplesDuringTheShowCarryOverAndFireWithTheNext) {
  StartWithPet(kShark);
  ClearTriples(kNeed - 1);
  EXPECT_EQ(Board().additionalNumberSlots, 0);
  ClearTriples(1);
  EXPECT_EQ(Board().additionalNumberSlots, 1);

  // Six more during the show fill the bar to 1 but set off nothing. The seventh then fires the
  // skill, and 7 - 6 = 1 triple stays in the bar.
  ClearTriples(kNeed);
  driver.Wait(kShowAndBarSeconds);
  EXPECT_EQ(Board().additionalNumberSlots, 1);
  EXPECT_FLOAT_EQ(Fill(), 1);

  ClearTriples(1);
  driver.Wait(kShowAndBarSeconds);
  EXPECT_EQ(Board().additionalNumberSlots, 2);
  EXPECT_FLOAT_EQ(Fill(), 1.0f / kNeed);
  EXPECT_EQ(Widget().GetInChildren<Skeleton>()->CurrentClip(), "fish_relax");
  EXPECT_FALSE(Find("PetPLus1"));
}

TEST_F(GamePetHandleTest, DoesNothingOnceTheLevelIsOver) {
  StartWithPet(kShark);
  Board().bool_isGameOver = true;
  ClearTriples(kNeed);
  driver.Wait(1);
  EXPECT_EQ(Board().additionalNumberSlots, 0);
  // The events are not even counted, so the bar stays empty.
  EXPECT_EQ(Fill(), 0);
}

TEST_F(GamePetHandleTest, APetWithoutARowHasNoSkill) {
  StartWithPet(7999);
  ClearTriples(kNeed);
  EXPECT_EQ(Board().additionalNumberSlots, 0);
}

TEST_F(GamePetHandleTest, ANewTipRestartsItsTime) {
  StartWithPet(kShark);
  for (int i = 0; i < 2; ++i) {
    ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_PET_DIALOGTIP, "level_num", TextArguments{5});
    // The second tip is still there 4 seconds after the first and gone 3.1 seconds after its own
    // start. The time of the first must therefore not close the second.
    driver.Wait(2);
    EXPECT_TRUE(Find("PetDialog"));
  }
  driver.Wait(1.1f);
  EXPECT_FALSE(Find("PetDialog"));
}

}  // namespace
}  // namespace ZtGame
