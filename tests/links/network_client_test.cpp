/*
 * Runs an AssistClient against a loopback peer and checks when it connects, retries, pulses and
 * hands out answers. Start sets the server address and steps one frame, which sets the link going,
 * and a listener counts each opening. The tests then let the peer refuse, reset or listen again
 * and step the clock to the edges of the one-second retry, the ten-second check and the
 * thirty-second pulse.
 */
#include "framework/network/network_client.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "framework/events/zt_base_event_type.h"
#include "framework/events/zt_event_center.h"
#include "framework/network/assist_client.h"
#include "framework/network/message_no.h"
#include "platform/device.h"
#include "tests/support/link_fixture.h"

namespace ZtFramework {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class NetworkClientTest : public LinkFixture {
 protected:
  NetworkClientTest() {
    ZtEventCenter::Instance().AddListener(ZtBaseEventType::E_NETWORK_ASSIST_OPEN, Lifetime(), [this] { ++opens; });
  }

  void Start(ServerAddress server) {
    GlobalInfo::Instance().MTAssistServer = std::move(server);
    Step();
  }

  // The count runs from the beginning of the test, so a test that reconnects waits for 2 and then
  // for 3.
  bool Opens(int times) {
    return Until([&] { return opens == times; });
  }
  bool AttemptEnds() {
    return Until([&] { return !link->IsOpening(); });
  }

  Ref<AssistClient> link = Scene().AddChild("MT").Add<AssistClient>();
  int opens = 0;
};

TEST_F(NetworkClientTest, NumbersRequestsAndRoutesAnswersToTheFirstHandler) {
  // The link is not open yet, so this request never reaches the peer. It still uses up number 1,
  // which is why the later ones are 2 and 3.
  link->SendRequest("lost", 7);
  Start({" 127.0.0.1 ", peer.Port()});
  ASSERT_TRUE(Opens(1));

  std::vector<std::string> answers;
  link->RegisteNetworkMessageHandler(7, {}, [&](const std::string& payload) { answers.push_back(payload); });
  link->RegisteNetworkMessageHandler(7, {}, [](const std::string&) { ADD_FAILURE(); });
  for (const int number : {7, 8}) peer.On(number, [](const std::string& payload) { return payload + "!"; });
  // No handler is registered for 8, so its answer, which comes before the one to hello, must be
  // dropped quietly.
  link->SendRequest("unheard", 8);
  link->SendRequest("hello", 7);
  ASSERT_TRUE(Until([&] { return !answers.empty(); }));

  EXPECT_THAT(answers, ElementsAre("hello!"));
  EXPECT_THAT(peer.Requests(), ElementsAre(FieldsAre(8, 2, "unheard"), FieldsAre(7, 3, "hello")));
}

TEST_F(NetworkClientTest, PulsesEveryThirtySecondsFromTheOpenWhateverTheTimeScale) {
  Time::SetScale(0);
  Start(PeerAddress());
  ASSERT_TRUE(Opens(1));
  // The times add up to 29.9, 30.1 and 60.1 seconds, which gives 0, 1 and 2 pulses. A timer on
  // scaled time would stand still at scale 0.
  for (const auto& [seconds, pulses] : {std::pair{29.9f, 0}, {0.2f, 1}, {30, 2}}) {
    StepSeconds(seconds);
    ASSERT_TRUE(Settle(*link));
    EXPECT_EQ(peer.PayloadsOf(MessageNo::HR_CLIENT_PULSE), std::vector(pulses, std::string("\1\0\0\0", 4)));
  }
}

TEST_F(NetworkClientTest, TriesThreeTimesASecondApartAndThenWaitsForTheCheck) {
  peer.Refuse();
  Start(PeerAddress());
  for (int retry = 0; retry < 2; ++retry) {
    ASSERT_TRUE(AttemptEnds());
    // The wait is a full second, so the link is still idle one frame before its end and connecting
    // on the next frame.
    Step(Time::kFramesPerSecond - 1);
    EXPECT_FALSE(link->IsOpening());
    Step();
    EXPECT_TRUE(link->IsOpening());
  }
  ASSERT_TRUE(AttemptEnds());

  peer.Listen();
  // The two waits of a second and these 7.8 make 9.8 seconds, just before the check. The 0.3 after
  // them go past ten.
  StepSeconds(7.8f);
  EXPECT_FALSE(link->IsOpening() || link->IsOpened());
  StepSeconds(0.3f);
  EXPECT_TRUE(Opens(1));
}

TEST_F(NetworkClientTest, ComesBackAfterAResetButAfterANormalCloseOnlyByTheCheckWithANetwork) {
  Start(PeerAddress());
  ASSERT_TRUE(Opens(1) && Settle(*link));
  peer.Reset();
  ASSERT_TRUE(Until([&] { return !link->IsOpened(); }));
  StepSeconds(1.1f);
  ASSERT_TRUE(Opens(2));

  link->CloseNormal();
  platform::ThisDevice().InternetReachability = platform::Reachability::NotReachable;
  // Several checks fall into 25 seconds, and none may connect while the device has no network.
  StepSeconds(25);
  EXPECT_FALSE(link->IsOpening() || link->IsOpened());
  platform::ThisDevice().InternetReachability = platform::Reachability::CarrierData;
  StepSeconds(10);
  EXPECT_TRUE(Opens(3));
}

TEST_F(NetworkClientTest, RecoversFromAFailureToStartConnecting) {
  // The port does not fit into 16 bits, so the attempt fails before any connection begins. The
  // retry a second later must pick up the corrected port.
  Start({"127.0.0.1", 70000});
  EXPECT_FALSE(link->IsOpening());

  link->SetPort(peer.Port());
  StepSeconds(1.1f);
  EXPECT_TRUE(Opens(1));
}

TEST_F(NetworkClientTest, StaysOffWithoutAHost) {
  Start({"", peer.Port()});
  // Eleven seconds take in the ten-second check too, and looking at each frame catches even a
  // short attempt.
  for (int frame = 0; frame < 11 * Time::kFramesPerSecond; ++frame) {
    ASSERT_FALSE(link->IsOpening());
    Step();
  }
}

}  // namespace
}  // namespace ZtFramework
