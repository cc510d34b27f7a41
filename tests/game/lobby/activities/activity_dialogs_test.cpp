/*
 * Opens activity dialogs in a running game, presses their buttons by path and checks what the
 * player is shown or the caller gets back. Opening and closing take time, so the cases wait with
 * RunUntil before they look for a node or read a result.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/lobby/activities/card_flip/flop_activity_view.h"
#include "tests/support/game_fixture.h"

namespace ZtGame {
namespace {

class ActivityDialogs : public tests::GameFixture {
 protected:
  // Waits for the node before pressing it. A failed assertion here leaves only this helper, so the
  // calling test goes on and fails at its next check.
  static void Click(std::string_view path) {
    ASSERT_TRUE(RunUntil([&] { return Find(path) != nullptr; })) << path;
    Find(path)->Require<Button>().onClick.Emit();
  }
};

TEST_F(ActivityDialogs, TheCardFlipTellsWhetherThePlayerLeftForALevel) {
  StartAt("home");
  // The dialog is opened anew for each button, and its result can be read only after it has
  // closed: 0 for the close button, 2 for the one that leads to a level.
  for (const auto& [button, reason] : {std::pair("TopImg/closeBtn", 0), std::pair("VButtons/btnTop", 2)}) {
    const auto opened = PopupMgr::Instance().WaitOpen<FlopActivityView>();
    ASSERT_TRUE(RunUntil([] { return Find("GameArea") != nullptr; }));
    Click(button);
    ASSERT_TRUE(RunUntil([&] { return opened.IsDone(); })) << button;
    EXPECT_EQ(opened.Result()->ExitReason, reason) << button;
  }
}

TEST_F(ActivityDialogs, AGiftWithOneWayToClaimItShowsOnlyThatButton) {
  WriteTable("activity_dailybouns", R"([
      {"Id": 1, "RewardPool": [{"GoodsId": 3001, "Weight": 1}], "GetWay": [1], "WaitTime": 0},
      {"Id": 2, "RewardPool": [{"GoodsId": 3002, "Weight": 1}], "GetWay": [0, 2], "WaitTime": 0}])");
  StartAt("daily-bonus");
  Click("btnOne/btnClaim");
  EXPECT_FALSE(Find("ADRoot"));
  EXPECT_TRUE(Find("Panel1/item0/flag"));
  EXPECT_FALSE(Find("Panel2/item0/flag"));

  // Once the first gift is claimed, the second one takes over the same place, and its ways of 0
  // and 2 show the advert button without the plain one.
  ASSERT_TRUE(RunUntil([] { return Find("btnOne/ADRoot") != nullptr; }));
  EXPECT_FALSE(Find("btnClaim"));
}

}  // namespace
}  // namespace ZtGame
