#pragma once

#include "game/data/messages.h"
#include "game/online/ai_learning_client.h"
#include "schemas/game_busi.pb.h"
#include "tests/support/link_fixture.h"
#include "tests/support/player_fixture.h"

namespace ZtGame {

// A new player whose AI and account server is the peer.
class AiLinkFixture : public WithPeer<tests::PlayerFixture> {
 protected:
  using Code = AI_LEARNING_REQUEST_CODE;

  // Also starts whatever else has been placed.
  void Connect() {
    GlobalInfo::Instance().AIServer = PeerAddress();
    GlobalInfo::Instance().SetDeviceid(GlobalInfo::WrapId("0123456789abcdef0123456789abcdef"));
    Scene().Add<AILearningClient>();
    Step();
    ASSERT_TRUE(Until([] { return !Ai().IsOpening(); }));
    SettleAi();
  }

  void SettleAi() { ASSERT_TRUE(Settle(Ai())); }

  // The "filename" header of each AI log so far.
  std::vector<std::string> AiLogNames() {
    SettleAi();
    std::vector<std::string> names;
    for (const std::string& payload : peer.PayloadsOf(Code::GR_HTTP_FORWARD_ADD_LOG_FOR_AI)) {
      if (HttpForwardReq log; log.ParseFromString(payload)) names.push_back(log.heads().rbegin()->value());
    }
    return names;
  }

  static AILearningClient& Ai() { return *AILearningClient::Instance(); }
};

}  // namespace ZtGame
