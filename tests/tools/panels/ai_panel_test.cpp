/*
 * Taps the two buttons of the AI panel and checks what arrives at a local peer standing in for the
 * test server. The settings have to point at the peer before the tools are registered and the
 * scene starts, and the client must have opened its connection before the first tap. Each request
 * is awaited at the peer and then unpacked from its forwarding message.
 */
#include "framework/json/json.h"
#include "game/data/messages.h"
#include "game/online/ai_learning_client.h"
#include "schemas/game_busi.pb.h"
#include "tests/driver/driver.h"
#include "tests/support/game_fixture.h"
#include "tests/support/link_fixture.h"
#include "tools/module.h"
#include "tools/panels/click_log_files.h"

namespace ZtGame {
namespace {

using AiPanel = WithPeer<tests::GameFixture>;
using Code = AI_LEARNING_REQUEST_CODE;

TEST_F(AiPanel, LongBothRequestsReachTheTestServer) {
  Set("server.host=");
  Set("web.ai_host=127.0.0.1");
  Set("dev.ai_host=127.0.0.1");
  Set(fmt::format("dev.ai_port={}", peer.Port()));
  RegisterToolsModule();
  StartAt("dev-ai");
  ASSERT_TRUE(RunUntil([] { return Find("AiTestPanel"); }));
  Step(5);
  ASSERT_TRUE(Until([] { return AILearningClient::Instance()->IsOpened(); }));
  tests::Driver driver({});

  driver.Tap("btnAskAI");
  ASSERT_TRUE(UntilPeerHas(Code::GR_HTTP_FORWARD_GET_AIDATA));
  const auto query = Last<HttpForwardReq>(Code::GR_HTTP_FORWARD_GET_AIDATA);
  EXPECT_TRUE(query.url().ends_with("/addmtdc"));
  EXPECT_EQ(query.body(), R"({"Dc":{"Diff":0.5,"A":0.0,"D":0,"M":1,"Level":0}})");

  driver.Tap("btnUpload");
  ASSERT_TRUE(UntilPeerHas(Code::GR_HTTP_FORWARD_UPLOAD_REQ));
  const auto upload = FromJson<UserBehaviorAll>(Last<HttpForwardReq>(Code::GR_HTTP_FORWARD_UPLOAD_REQ).body());
  // The sample is a full-sized one, so the checks look at its far end: entry 999 is the last of a
  // thousand counted from 0.
  ASSERT_EQ(upload.UserBh.size(), 1000);
  const UserBehavior& last = upload.UserBh.back();
  EXPECT_EQ(last.Ava.size(), 100);
  EXPECT_EQ(last.Sta, last.Ava);
  EXPECT_EQ(last.Gra.at(999).Array, last.Ava);
  EXPECT_GT(last.Cat.at(999), 0);
}

}  // namespace
}  // namespace ZtGame
