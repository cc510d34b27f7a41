/*
 * Opens the dialogs that ask the player to update, rate or log in, and checks what they show,
 * report and return. Most tests start at the home screen, open a dialog, press a button or post an
 * event, and then look for its nodes. The update tests compare two checks that read the same
 * description but order versions differently.
 */
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/dialogs/popup_mgr.h"
#include "game/data/config/remote_config_exd.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/common/check_update_app.h"
#include "game/dialogs/common/dlg_rate_us_warning.h"
#include "game/dialogs/common/facebook_login_dialogs.h"
#include "platform/link_opener.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ZtGame {
namespace {

using Invitations = tests::GameFixture;
using Lines = std::vector<std::string>;

std::string Description(std::string_view version, std::string_view force, std::string_view recommend) {
  return fmt::format(R"({{"Version": "{}", "Force": "{}", "Recommend": "{}"}})", version, force, recommend);
}

// Tells which form of the update notice is open, and removes it.
std::string TakeNotice() {
  // The first step lets a notice that was just requested appear, and the last one lets its removal
  // take effect before the next case looks.
  World& world = World::Instance();
  world.Step();
  const char* form = world.FindActive("SingleButton") ? "forced" : world.FindActive("LeftButton") ? "asked" : "none";
  PopupMgr::Instance().CleanPopUps();
  world.Step();
  return form;
}

TEST_F(Invitations, TheUpdateChecksCompareVersionsEachInItsOwnWay) {
  Set("app.version=1.0.5");
  // The app is 1.0.5. A notice needs a newer Version; it is forced if the app is not above Force,
  // and asked if it is not above Recommend. Against 1.1 the checks differ: as text it is newer,
  // but by parts the shorter version ranks lower.
  StartAt("home");
  auto& check = Scene().Add<CheckUpdateApp>();
  const struct {
    std::string description, byParts, asTexts;
  } cases[] = {
      {Description("1.0.6", "1.0.4", "1.0.5"), "asked", "asked"},
      {Description("1.0.6", "1.0.5", "1.0.5"), "forced", "forced"},
      {Description("1.0.6", "1.0.3", "1.0.4"), "none", "none"},
      {Description("1.0.5", "1.0.5", "1.0.5"), "none", "none"},
      {Description("1.1", "1.0.5", "1.0.5"), "none", "forced"},
      {"null", "none", "none"},
      {"{broken", "none", "none"},
      {"", "none", "none"},
  };
  for (const auto& [description, byParts, asTexts] : cases) {
    SCOPED_TRACE(description);
    const Task<> task = check.CheckAppUpdatePopup(description);
    // With a notice open the task waits for the player, so it is done at once just when none is
    // shown. Broken JSON ends it as cancelled, whereas "null" ends it normally.
    EXPECT_EQ(task.IsDone(), byParts == "none");
    EXPECT_EQ(task.IsCancelled(), description == "{broken");
    EXPECT_EQ(TakeNotice(), byParts);
    EXPECT_EQ(CheckUpdateAppNew().CheckAppUpdatePopup(description), asTexts != "none");
    EXPECT_EQ(TakeNotice(), asTexts);
  }
}

TEST_F(Invitations, ARemoteUpdateDescriptionIsShownAndKeptForThePlainCheck) {
  Set(R"(remote_config.values={"VersionUpdateConfig": "{\"Version\": \"9.0.0\", \"Force\": \"8.0.0\"}"})");
  StartAt("home");
  ASSERT_TRUE(RunUntil([] { return !RemoteConfigExd::RemoteUpdateConfig().empty(); }));
  // The plain check does not fetch the remote text itself. It knows of an update after
  // CheckUpdateApp has been initialised and handed the description on.
  EXPECT_FALSE(CheckUpdateAppNew().IsUpdate());
  Scene().Add<CheckUpdateApp>().Initialize().Forget();
  EXPECT_EQ(TakeNotice(), "forced");
  EXPECT_TRUE(CheckUpdateAppNew().IsUpdate());
}

TEST_F(Invitations, RateUsReportsEachWayOut) {
  StartAt("home");
  StepSeconds(10);  // Start-up has reported all of its own by then.
  auto& analytics = tests::RecordingAnalytics::Install();
  LogEventHelper::SetInited();
  const struct {
    const char* button;
    std::optional<bool> answer;
    Lines events;
  } cases[] = {{"CloseButton", {}, {"rate_close"}},
               {"LeftButton", false, {"rate_later", "rate_close"}},
               {"RightButton", true, {"rate_yes", "rate_close"}}};
  for (const auto& [button, expected, events] : cases) {
    SCOPED_TRACE(button);
    std::optional<bool> answer;
    PopupMgr::Instance().Open<DlgRateUsWarning>({.OnLaterAction = [&](bool rated) { answer = rated; }});
    StepSeconds(1);
    // Drops what opening the dialog reported, so that the next Take holds the events of the button
    // alone.
    analytics.Take();
    Click(*Find(button));
    StepSeconds(1);
    EXPECT_EQ(answer, expected);
    EXPECT_EQ(analytics.Take(), events);
    // The history keeps growing, so the case that opens a link has to stay last in the table.
    EXPECT_EQ(platform::Links().History().size(), expected == true ? 1u : 0u);
  }
}

TEST_F(Invitations, TheLoginInvitationShowsThreeOfItsRewardsAndStaysForThoseGranted) {
  StartAt("home");
  const std::vector rewards(5, RewardItemCfg{GoodsIDs::DiceId, 2});
  PopupMgr::Instance().Open<PromoteFacebookLoginActivity>({.Rewards = rewards});
  // Two frames are enough for the third of the five rewards to be in place.
  Step(2);
  EXPECT_TRUE(Find("reward3/Item3"));
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FACEBOOK_LOGIN_SUCCESS, std::vector{rewards.front()});
  // The dialog must still be there 0.9 seconds after the login, and then close by itself.
  StepSeconds(0.9f);
  EXPECT_TRUE(Find("DialogFacebookLogin"));
  EXPECT_TRUE(RunUntil([] { return !Find("DialogFacebookLogin"); }));
}

}  // namespace

}  // namespace ZtGame
