/*
 * Runs notices, the consent dialog, toasts and arrow tips in a simulated game and checks what a
 * player would see on screen. Each test opens a view through its public entry, such as the popup
 * manager, an instantiated template or a posted event, then moves time forward by hand and reads
 * the active nodes back by path. Nothing appears, fades or answers until the clock is stepped, so
 * the order of clicks and steps is part of each test.
 */
#include "engine/templates/templates.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/game_start.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/notices/dialog_common_notice.h"
#include "game/dialogs/tips/text_tips.h"
#include "platform/link_opener.h"
#include "tests/support/framework_fixture.h"

namespace ZtGame {
namespace {

class NoticesAndTipsTest : public tests::FrameworkFixture {
 protected:
  NoticesAndTipsTest() { RegisterGame(); }

  static Node* Shown(std::string_view path) { return World::Instance().FindActive(path); }
  // The node has to be active, because the pointer from Shown is used without a check.
  static const std::string& TextOf(std::string_view path) { return Shown(path)->Require<Text>().GetText(); }
  static auto Ask(CommonPopupData notice) {
    return PopupMgr::Instance().WaitOpen<DialogCommonNotice>(std::move(notice), {}, "DialogNotice");
  }
};

TEST_F(NoticesAndTipsTest, ANoticeAnswersWithTheButtonThatWasTouched) {
  int confirmed = 0;
  // The title is given twice and the key wins, so "Coming Soon" appears. Only "go" has a text of
  // its own; "cancel" falls back to its localized name.
  const auto answer = Ask({.ContentMsg = "Sure?",
                           .TitleMsg = "loses to the key",
                           .TitleLocalKey = "coming_soon",
                           .ButtonsMsg = {{"go", "Level 9"}},
                           .Buttons = {{"cancel"}, {"go", [&] { ++confirmed; }}},
                           .HasCloseBtn = false,
                           .BackgroundSupportClose = false});
  // This touch in the corner must leave the notice open, since closing by the background is
  // switched off.
  Click({10, 10});
  StepSeconds(0.5f);
  EXPECT_EQ(TextOf("Title"), "Coming Soon");
  EXPECT_EQ(TextOf("contentMsg"), "Sure?");
  EXPECT_EQ(TextOf("LeftButton/text"), "Cancel");
  EXPECT_EQ(TextOf("RightButton/text"), "Level 9");
  EXPECT_FALSE(Shown("SingleButton") || Shown("CloseButton"));
  Click(*Shown("RightButton"));
  StepSeconds(0.1f);
  EXPECT_EQ(answer.Result()->TouchBtnType, "go");
  EXPECT_EQ(confirmed, 1);

  // Leaving by the close button answers with an empty type and runs no button callback, so the
  // count stays at 1.
  const auto dismissed = Ask({.Buttons = {{"ok", [&] { ++confirmed; }}}});
  Click(*Shown("CloseButton"));
  StepSeconds(0.1f);
  EXPECT_EQ(dismissed.Result()->TouchBtnType, "");
  EXPECT_EQ(confirmed, 1);
}

TEST_F(NoticesAndTipsTest, BothLinksOfTheConsentDialogOpenTheirPages) {
  Instantiate("DialogPrivatePolicy", Scene());
  const Text& body = Shown("txtContent")->Require<Text>();
  const Rect rect = body.GetNode().ScreenRect();
  // Probes the text from the top down in steps of 8 for the link with this index. A click moves
  // the search on to the next index, so each link is opened once, in reading order.
  int link = 0;
  for (float y = rect.max.y; y > rect.min.y; y -= 8) {
    for (float x = rect.min.x; x < rect.max.x; x += 8) {
      if (body.LinkAt({x, y}) != link) continue;
      Click({x, y});
      ++link;
    }
  }
  const auto& opened = platform::Links().History();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(opened[0].ends_with("terms.html")) << opened[0];
  EXPECT_TRUE(opened[1].ends_with("privacy.html")) << opened[1];
}

TEST_F(NoticesAndTipsTest, ANewToastReplacesOneThatIsFading) {
  const Node& toast = Instantiate("Toast", Scene()).At("Canvas/TipBg");
  Step();
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_TIP, "ok", 200.0f, 0.0f);
  // Long enough for the first toast to have begun fading, which the alpha below 1 confirms.
  StepSeconds(3.3f);
  EXPECT_LT(toast.Require<Image>().Alpha(), 1);
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_TIP_KEY, "cancel", 0.0f, 80.0f);
  // Full alpha after another 3 seconds shows that the old fade was stopped and the new toast has
  // its own full display time.
  StepSeconds(3);
  EXPECT_EQ(TextOf("TmpTip"), "Cancel");
  EXPECT_EQ(toast.Require<Image>().Alpha(), 1);
  EXPECT_EQ(toast.LocalPosition().y, 80);
  StepSeconds(0.6f);
  EXPECT_EQ(toast.Scale().x, 0);
}

TEST_F(NoticesAndTipsTest, AnArrowTipNearTheEdgeStaysOnScreenAndThenGoes) {
  // The target is only 80 from the left edge, so the box has to shift to stay on screen while its
  // arrow still points at x 80.
  TextTipWithArrowDirection::SetData({EnumDirection::Bottom, ScreenToWorld({80, 300}), "Ready", "ok"});
  StepSeconds(2.1f);
  EXPECT_EQ(TextOf("TextPro"), "Ready");
  EXPECT_GE(Shown("TextTipWithArrow")->ScreenRect().min.x, 0);
  EXPECT_NEAR(Shown("arrow_bottom")->ScreenPosition().x, 80, 0.01f);
  StepSeconds(0.2f);
  EXPECT_FALSE(Shown("TextTipWithArrow"));
}

}  // namespace
}  // namespace ZtGame
