/*
 * Checks which tile kinds still count as new at a campaign level and how the way to the next kind
 * is counted. Each test marks foam as shown through UserCacheMgr, and ShowNewDataHelper answers
 * from that saved state.
 */
#include "game/play/special/show_new_data_helper.h"

#include <gmock/gmock.h>

#include "game/data/user/user_cache_mgr.h"
#include "tests/support/player_fixture.h"

namespace ZtGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In the campaign, foam comes on levels 12 and 14, three-in-one on 18 and both on 22.
using NewTileKinds = tests::PlayerFixture;

TEST_F(NewTileKinds, AKindIsNewUntilItHasBeenShown) {
  EXPECT_THAT(ShowNewDataHelper::IsHasNewGameTile("22", true),
              ElementsAre(EnumTileType::Foam, EnumTileType::ThreeInOne));
  UserCacheMgr::Instance().ShowNewItemDatasToPlayer(EnumTileType::Foam.Min, 12);
  EXPECT_THAT(ShowNewDataHelper::IsHasNewGameTile("22", true), ElementsAre(EnumTileType::ThreeInOne));
  // An empty id, a challenge id and a level past the campaign give an empty list.
  for (const char* level : {"", "1", "1_1_1", "9999"}) {
    EXPECT_THAT(ShowNewDataHelper::IsHasNewGameTile(level, true), IsEmpty()) << level;
  }
}

TEST_F(NewTileKinds, ProgressRunsFromTheLastKindMetToTheNext) {
  UserCacheMgr::Instance().ShowNewItemDatasToPlayer(EnumTileType::Foam.Min, 12);
  const NewUIData toNew = ShowNewDataHelper::CheckToCreateNewData(13);
  EXPECT_EQ(toNew.NewTileData, EnumTileType::ThreeInOne);
  // Foam came on 12 and three-in-one comes on 18, which makes 6 steps. Level 13 is already the
  // second, 13 - 12 + 1, and level 17 is the sixth, so it reports the unlock.
  EXPECT_EQ(toNew.ShowProgressLocalString, "2/6");
  EXPECT_EQ(ShowNewDataHelper::CheckToCreateNewData(17).ShowLocalString, "new_item_unlocked");
  EXPECT_EQ(ShowNewDataHelper::CheckToNextSpecialData(13).Next, 14);
  EXPECT_TRUE(ShowNewDataHelper::CheckToNextSpecialData(400).IsEmpty());
}

}  // namespace
}  // namespace ZtGame
