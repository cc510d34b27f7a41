#pragma once

#include <functional>

#include "framework/events/main_thread_call.h"
#include "framework/startup/global_info.h"
#include "schemas/game_busi.pb.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/loopback_peer.h"

namespace ZtFramework {

// A game whose servers are one peer on loopback.
template <class Base>
class WithPeer : public Base {
 protected:
  WithPeer() {
    this->Set("server.host=127.0.0.1");
    this->Set("server.transport_key=" + std::string(kTestTransportKeyHex));
  }

  ServerAddress PeerAddress() const { return {"127.0.0.1", peer.Port()}; }

  // Serves the peer and the main-thread queue. Game time stands still, so no timer runs by chance.
  [[nodiscard]] bool Until(const std::function<bool()>& done) {
    const auto serve = [this] {
      peer.Poll();
      MainThreadCall::Queue()->Drain();
    };
    return PumpUntil(serve, done);
  }

  [[nodiscard]] bool UntilPeerHas(std::uint32_t number, std::size_t count = 1) {
    return Until([&] { return peer.PayloadsOf(number).size() >= count; });
  }

  // Returns once the peer has everything that `link` has sent, and `link` has handled the answers.
  template <class Link>
  [[nodiscard]] bool Settle(Link& link) {
    constexpr std::uint32_t kMarker = 1;
    const Object waiting;
    bool answered = false;
    peer.On(kMarker, [](const std::string&) { return ""; });
    link.RegisteNetworkMessageHandler(kMarker, waiting, [&](const std::string&) { answered = true; });
    link.SendRequest("", kMarker);
    return Until([&] { return answered; });
  }

  void AnswerForwarded(std::uint32_t number, const std::string& data, int code = 0) {
    game::busi::HttpForwardResp answer;
    answer.set_code(code);
    answer.set_data(data);
    peer.On(number, [answer](const std::string&) { return answer.SerializeAsString(); });
  }

  // The last request of that number, decoded.
  template <class Message>
  Message Last(std::uint32_t number) const {
    const std::vector<std::string> payloads = peer.PayloadsOf(number);
    Message message;
    EXPECT_TRUE(!payloads.empty() && message.ParseFromString(payloads.back())) << "request " << number;
    return message;
  }

  LoopbackPeer peer;
};

using LinkFixture = WithPeer<tests::FrameworkFixture>;

}  // namespace ZtFramework
