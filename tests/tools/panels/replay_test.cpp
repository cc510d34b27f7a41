/*
 * Plays a level for real, feeds the recorded click log to the replay panel, and steps through it
 * in both directions. After each move of the real play a text picture of the bar and the board is
 * stored, and the replay has to show the same pictures in the same order, forwards and backwards.
 * Other tests cover logs that do not fit the game, and the filter that picks lines by their text.
 */
#include <gmock/gmock.h>

#include "game/online/message_json.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/play/window/game_window.h"
#include "platform/files.h"
#include "schemas/VozozIzadAI.pb.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/panels/panel_fixture.h"
#include "tools/panels/click_log_files.h"

namespace tests {
namespace {

using namespace ZtGame;
using testing::HasSubstr;

// Runs each test inside a temporary working folder, because the log file is found by a relative
// path. The constructor's body runs after the members are set, so the former folder is known
// before the change, and the destructor leaves the temporary folder before that is removed.
class Replay : public PanelFixture {
 public:
  Replay() { std::filesystem::current_path(workingFolder_.Path()); }
  ~Replay() override { std::filesystem::current_path(formerFolder_); }

 protected:
  void OpenPanelWith(const std::string& lines) {
    // The log must be on disk before the tap that opens the panel.
    platform::WriteFileAtomically("UserBehaviorFile/monday/logs.txt", lines);
    driver.Tap("Button_TestReplay");
  }
  void Press(const std::string& button) {
    driver.Tap("content/" + button);
    Settle();
    Settle();  // A replayed revive returns its tiles one by one before it shuffles.
  }

  // The bar, and the tiles on the board with whether they show and can be tapped.
  static std::string Picture() {
    // A picture reads like "bar 3 8; 5:12+ 6:4?": tile 5 of type 12 can be tapped, and tile 6 of
    // type 4 is hidden or a unit or more away from its place.
    std::string picture = fmt::format("bar {};", fmt::join(NumbersOf(Board().selectedTile), " "));
    for (const auto& tile : Board().levelRemianTile) {
      const bool inPlace =
          tile->GetNode().IsActiveSelf() && glm::distance(tile->GetNode().LocalPosition(), tile->showPos) < 1;
      picture += fmt::format(" {}:{}{}{}", tile->tileNumber, tile->tileType, tile->TileIsCanClick(false) ? "+" : "",
                             inPlace ? "" : "?");
    }
    return picture;
  }
  void Moved() {
    Settle();
    played.push_back(Picture());
  }
  void PlayWell(int taps) {
    BoardPlayer player(driver);
    // A failed assertion returns only from this helper, not from the test that called it.
    for (int tap = 0; tap < taps; ++tap, Moved()) ASSERT_TRUE(player.TapNext());
  }
  void PlayBadly(int barTiles) {
    // Counts upwards one tile at a time so that each has its own picture: with three in the bar
    // and a goal of five, FillBar is asked for 4 and then for 5.
    for (int count = Board().SlotValidTileCount() + 1; count <= barTiles; ++count, Moved()) FillBar(driver, count);
  }
  void PlayProp(int goodsId) {
    TapProp(goodsId);
    Moved();
  }

  void ExpectReplayBothWays() {
    // Needs at least one picture, so a test calls Moved before its first move. Every move after
    // that needs one too, since one press of Next is matched with one picture.
    OpenPanelWith(MessageJson::Write(UserBehaviorMgr::Instance().ClickLog()) + "\n");
    Press("Start");
    // Going back from the very start must change nothing, as the first comparison below shows.
    Press("Last");
    // The second round shows that going back restores everything that going forwards needs.
    for (int round = 0; round < 2; ++round) {
      ASSERT_EQ(Picture(), played.front());
      for (size_t step = 1; step < played.size(); ++step) {
        Press("Next");
        ASSERT_EQ(Picture(), played[step]) << "forwards to step " << step << TextOf("content/message");
      }
      // One press too many gets a message and must leave the board alone, since the way back
      // starts from this state.
      Press("Next");
      EXPECT_EQ(TextOf("content/message"), "没有下一步了");
      // The test compares before it lowers the step, so four pictures are visited as 2, 1, 0; the
      // last one is already on the board.
      for (size_t step = played.size() - 1; step-- > 0;) {
        Press("Last");
        ASSERT_EQ(Picture(), played[step]) << "back to step " << step;
      }
    }
  }

  // The board at the start and after each move of the real play.
  std::vector<std::string> played;

 private:
  const std::filesystem::path formerFolder_ = std::filesystem::current_path();
  TempFolder workingFolder_;
};

TEST_F(Replay, LongARealPlayWithEveryPropAndAReviveReplaysBothWays) {
  StartWithTools(27);
  Moved();
  PlayWell(4);
  // The same tile is tapped and taken back twice.
  const Ref<TileItemHandle> tile = Board().FreeTiles().front();
  for (int round = 0; round < 2; ++round) {
    Tap(*tile);
    Moved();
    PlayProp(GoodsIDs::GourGlassId);
  }
  PlayProp(GoodsIDs::MagicWandId);
  PlayWell(1);
  PlayProp(GoodsIDs::DiceId);
  // Seven tiles lose the level, which brings up the revive button.
  PlayBadly(7);
  driver.Tap("ReviveButton");
  // The picture may be taken only once the log has counted the revive.
  ASSERT_TRUE(RunUntil([] { return UserBehaviorMgr::Instance().ClickLog().revive() == 1; }));
  Moved();
  PlayBadly(5);
  ExpectReplayBothWays();
}

TEST_F(Replay, LongSeaweedGoesBackToo) {
  StartWithTools(24);
  Moved();
  PlayWell(12);
  ExpectReplayBothWays();
}

TEST_F(Replay, WhatDoesNotFitGetsAMessage) {
  StartWithTools(7);
  const std::pair<const char*, const char*> cases[] = {
      {"no log", "不是点击日志"},
      {R"({"LevelId":9999})", "没有找到关卡9999"},
      {R"({"LevelId":5,"StartTileList":[{"Num":500,"Type":1}]})", "没有方块500"},
      {R"({"LevelId":5,"StartTileList":[{"Num":0,"Type":1299}]})", "没有花色1299"},
      {R"({"LevelId":5,"ClickNumber":[-3]})", "没有方块-3"},
      {R"({"LevelId":5,"ClickNumber":[1],"PropInfoList":[{"PropId":3002,"SelectTile":[700]}]})", "没有方块700"},
      {R"({"LevelId":5})", "没有下一步"},
  };
  std::string lines;
  for (const auto& [line, message] : cases) lines += std::string(line) + "\n";
  OpenPanelWith(lines);
  int index = 0;
  for (const auto& [line, message] : cases) {
    // Lines are chosen by their place in the file, counted from 0.
    Fill("inputNumber", std::to_string(index++));
    Press("Start");
    // Some lines are refused at Start, while others load and only complain when the first step is
    // taken.
    if (TextOf("content/message").empty()) Press("Next");
    EXPECT_THAT(TextOf("content/message"), HasSubstr(message)) << line;
  }
  // The count is of lines, so "no log" is among the seven.
  EXPECT_EQ(TextOf("totalCount"), "样本数量：7");
}

TEST(ClickLogFilter, SearchesTheText) {
  const std::string lost = R"({"LevelId":8,"PropInfoList":[],"Result":0,"UserId":123})";
  const std::string won = R"({"LevelId":80,"PropInfoList":[{"PropId":3001}],"Result":1,"UserId":45})";
  // This line has no result and no prop list, and the filter has to treat that like a 0 and an
  // empty list.
  const std::string terse = R"({"LevelId":8,"UserId":12})";
  const std::pair<ClickLogFilter, std::vector<std::string>> cases[] = {
      {{}, {lost, won, terse}},        {{.level = 8}, {lost, terse}},   {{.result = 0}, {lost, terse}},
      {{.result = 1}, {won}},          {{.userId = 12}, {lost, terse}}, {{.level = 8, .userId = 45}, {}},
      {{.useProp = 0}, {lost, terse}}, {{.useProp = 1}, {won}},         {{.useProp = 2}, {lost, won, terse}},
  };
  // The cases fix how numbers match: level 8 does not keep level 80, but user 12 also keeps user
  // 123. A useProp of 2 keeps lines with and without props.
  for (const auto& [filter, expected] : cases) {
    std::vector kept{lost, won, terse};
    std::erase_if(kept, [&](const std::string& line) { return !filter.Keeps(line); });
    EXPECT_EQ(kept, expected);
  }
}

}  // namespace
}  // namespace tests
