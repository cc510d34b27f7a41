#include <gmock/gmock.h>

#include "framework/network/assist_client.h"
#include "framework/network/message_no.h"
#include "game/online/ai_learning_client.h"
#include "game/online/telemetry/game_mt_operate_type.h"
#include "schemas/my_log.pb.h"
#include "tests/support/game_fixture.h"
#include "tests/support/link_fixture.h"

namespace ZtGame {
namespace {

class WholeGameOnline : public WithPeer<tests::GameFixture> {
 protected:
  bool PlaysUntilPeerHas(std::uint32_t number) {
    return StepUntil([&] { return peer.Poll(), !peer.PayloadsOf(number).empty(); });
  }
};

TEST_F(WholeGameOnline, StartUpOpensBothLinksRegistersAndUploadsTheActionLog) {
  Set("server.assist_port=" + std::to_string(peer.Port()));
  Set("server.ai_port=" + std::to_string(peer.Port()));
  peer.On(MessageNo::GR_ASSIST_GET_LOG_DATA, [](const std::string&) { return ""; });
  StartAt("home");
  ASSERT_TRUE(PlaysUntilPeerHas(AI_LEARNING_REQUEST_CODE::GR_HTTP_FORWARD_LOGIN_REGISTER));
  ASSERT_TRUE(PlaysUntilPeerHas(MessageNo::GR_ASSIST_GET_LOG_DATA) && Settle(*AssistClient::Instance()));

  World::Instance().SetFocused(false);
  ASSERT_TRUE(UntilPeerHas(MessageNo::GR_ASSIST_UPLOAD_LOG));
  const auto batch = Last<my::log::UploadActionLogReq>(MessageNo::GR_ASSIST_UPLOAD_LOG);
  EXPECT_GT(batch.userid(), 0);
  EXPECT_THAT(batch.log_info(),
              Contains(testing::Property(&my::log::ActionLogInfo::log_number, GameMTOperateType::USER_COUNTRY)));
}

}  // namespace
}  // namespace ZtGame
