/*
 * Plays Facebook logins and logouts by posting events and gathers what is posted back in one list.
 * Settings choose how the login ends, and the player cache shows what was stored. Because the list
 * is emptied after each question, an expectation covers one action and the order of its
 * notifications. A local web server receives the record of a cancelled login.
 */
#include "game/online/facebook_account_node.h"

#include <gmock/gmock.h>

#include "framework/events/zt_event_center.h"
#include "framework/json/json.h"
#include "framework/util/string_extention.h"
#include "game/data/zt_event_type.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/player_fixture.h"

namespace ZtGame {
namespace {

using testing::ElementsAre;

class FacebookAccountNodeTest : public tests::PlayerFixture {
 protected:
  FacebookAccountNodeTest() {
    Scene().Add<FacebookAccountNode>();
    ZtEventCenter& center = ZtEventCenter::Instance();
    // The three listeners reduce different payloads to one string each, a fixed word, the bound id
    // or the tip's key, so that the order across event types can be compared in a single list.
    center.AddListener(ZtEventType::E_NOTIFY_FACEBOOK_LOGIN_SUCCESS, Lifetime(),
                       [this](std::vector<RewardItemCfg>) { heard.push_back("success"); });
    center.AddListener(ZtEventType::E_FACEBOOK_BIND_SUCCESS, Lifetime(),
                       [this](std::string id) { heard.push_back(id); });
    center.AddListener(ZtEventType::E_NOTIFY_TIP, Lifetime(),
                       [this](std::string key, float, float) { heard.push_back(key); });
  }

  std::vector<std::string> Ask(ZtEventType event) {
    ZtEventCenter::Instance().PostEvent(event);
    // The answers may come some frames after the event, so the scene is stepped before the list is
    // read.
    Step(3);
    // The exchange hands the list over and leaves an empty one, so nothing heard here counts
    // towards the next call.
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

TEST_F(FacebookAccountNodeTest, ALoginIsStoredAndOutlastsTheLogout) {
  EXPECT_THAT(Ask(ZtEventType::E_NOTIFY_TO_OPEN_FACEBOOK), ElementsAre("success", "local-player", "login_fb_success"));
  EXPECT_THAT(Ask(ZtEventType::E_NOTIFY_TO_QUIT_FACEBOOK), ElementsAre("logout_fb_success"));
  EXPECT_EQ(Cache().UserFbId(), "local-player");
  EXPECT_EQ(Cache().UserFbStatus(), 1);

  // The id is already stored at this point. Clearing the status and logging in again shows that a
  // repeated login leaves the 0 alone.
  Cache().SetUserFbStatus(0);
  Ask(ZtEventType::E_NOTIFY_TO_OPEN_FACEBOOK);
  EXPECT_EQ(Cache().UserFbStatus(), 0) << "only the first account sets the status";
}

TEST_F(FacebookAccountNodeTest, AFailedOrCancelledLoginChangesNothingAndIsRecorded) {
  Set("social.login_outcome=fail");
  EXPECT_THAT(Ask(ZtEventType::E_NOTIFY_TO_OPEN_FACEBOOK), ElementsAre("login_facebook_fail"));

  LoopbackWebServer dataCenter;
  // The address has to be set before the login is tried, because the result is sent there as a
  // consequence of that attempt.
  Set("web.data_center_host=" + dataCenter.Url());
  Set("social.login_outcome=cancel");
  EXPECT_THAT(Ask(ZtEventType::E_NOTIFY_TO_OPEN_FACEBOOK), ElementsAre("login_facebook_fail"));
  EXPECT_EQ(Cache().UserFbId(), "");

  // The comma expression polls the server on each step and lets only the arrival of a request end
  // the wait. The assertion guards the index 0 used below.
  ASSERT_TRUE(StepUntil([&] { return dataCenter.Poll(), !dataCenter.requests.empty(); }));
  EXPECT_EQ(dataCenter.requests[0].target, "/api/report/clientlog");
  auto envelope = FromJson<std::map<std::string, std::string>>(dataCenter.requests[0].body);
  EXPECT_EQ(envelope["LogName"], "mossKite_facebook_login_result");
  // The content is Base64 text around a JSON object whose booleans are the strings "True" and
  // "False", not JSON booleans.
  EXPECT_THAT(StringExtention::DecodeBase64(envelope["Content"]),
              testing::EndsWith(
                  R"("AccessToken":"","IsLoggedIn":"False","UserId":"","Result":"","Error":"","IsCancelled":"True"})"));
}

}  // namespace
}  // namespace ZtGame
