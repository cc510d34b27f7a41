/*
 * Runs a SmartNetworkClient against a loopback peer and compares the exact sequence of its
 * callbacks, which are written into one list as short strings. Each connect starts two racing
 * connections, of which the client keeps one, and the caller must see a single open and a single
 * close. The tests cover sending, name lookup, refusal, timeout, broken data and a peer that stops
 * reading.
 */
#include "framework/network/smart_network_client.h"

#include <gmock/gmock.h>

#include "framework/network/host_mgr.h"
#include "framework/network/tcp_codec.h"
#include "tests/support/link_fixture.h"

namespace ZtFramework {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class SmartNetworkClientTest : public LinkFixture {
 protected:
  void Connect(const std::string& host, std::chrono::milliseconds timeOut = 30s) {
    client.SendConnect(host, peer.Port(), {.key = kTestTransportKey, .connectTimeOut = timeOut});
  }

  // This also works on a client that is already open. The list may then hold nothing but the new
  // open, so replacing a connection reports no close for the old one.
  void Open(const std::string& host = "127.0.0.1") {
    events.clear();
    Connect(host);
    ASSERT_TRUE(Until([&] { return !events.empty(); }));
    ASSERT_THAT(events, ElementsAre("open"));
    events.clear();
  }

  // Both racers reach an IPv4 address, and the later one hangs up again.
  void OpenAndAwaitLoser() {
    // The peer counts over its whole life, so two more than before are awaited. Without waiting
    // for the loser to leave, a fault sent by the peer could meet the wrong connection.
    const int before = peer.AcceptedCount();
    Open();
    ASSERT_TRUE(Until([&] { return peer.AcceptedCount() == before + 2 && peer.OpenCount() == 1; }));
  }

  void Send(std::uint32_t number, std::string_view payload) {
    client.SendMessage(TcpPack::MSG_REQUEST, number, 1, payload, true, true);
  }
  bool Closes() {
    return Until([&] { return client.State() == EClientState::Closed; });
  }

  std::vector<std::string> events;
  SmartNetworkClient client{{
      .OnOpen = [this] { events.push_back("open"); },
      .OnMessage = [this](std::string payload,
                          std::uint32_t number) { events.push_back(std::to_string(number) + ":" + payload); },
      .OnError = [this] { events.push_back("error"); },
      .OnClose = [this](ECloseCode code) { events.push_back(code == ECloseCode::Normal ? "normal" : "abnormal"); },
  }};
};

TEST_F(SmartNetworkClientTest, KeepsOneRacerAndSendsInOrderOnlyOnceOpen) {
  Connect("127.0.0.1");
  // Nothing is open yet, so this message is dropped rather than queued. The peer ends up with just
  // the three later requests.
  Send(9, "too early");
  ASSERT_TRUE(Until([&] { return !events.empty() && peer.AcceptedCount() == 2 && peer.OpenCount() == 1; }));

  peer.On(1, [](const std::string& payload) { return payload; });
  for (const char* payload : {"a", "b", "c"}) Send(1, payload);
  ASSERT_TRUE(Until([&] { return events.size() == 4; }));
  EXPECT_EQ(peer.Requests().size(), 3);

  client.CloseNormal();
  // The first close decides the code, and this second one must add no event.
  client.CloseAbnormal();
  ASSERT_TRUE(Closes());
  ASSERT_TRUE(Until([&] { return peer.OpenCount() == 0; }));
  EXPECT_THAT(events, ElementsAre("open", "1:a", "1:b", "1:c", "normal"));
}

TEST_F(SmartNetworkClientTest, ReachesAnIPv4ServerByNameOrBracketedAddress) {
  Open("[127.0.0.1]");
  Open("localhost");
  // The first visit resolves the name, and its result reaches the cache some time later. The next
  // open can then start from a cached address, which the last line looks for.
  ASSERT_TRUE(Until([] { return !HostMgr::GetInstance().CachedToString().empty(); }));
  Open("localhost");
  EXPECT_TRUE(HostMgr::IsIP(client.IPv4CacheHostName()) || HostMgr::IsIP(client.IPv6CacheHostName()));
}

// Two racers fail in each round, yet each round adds only one abnormal close, and no error comes
// before it.
TEST_F(SmartNetworkClientTest, ReportsOneCloseWhenBothRacersAreRefusedOrTimeOut) {
  peer.Refuse();
  Connect("127.0.0.1");
  ASSERT_TRUE(Closes());

  peer.StallConnects();
  Connect("127.0.0.1", 50ms);
  ASSERT_TRUE(PumpUntil([] { Step(); }, [&] { return client.State() == EClientState::Closed; }));
  EXPECT_THAT(events, ElementsAre("abnormal", "abnormal"));
}

TEST_F(SmartNetworkClientTest, GarbageOrAResetMidFrameIsAnErrorAndThenAnAbnormalClose) {
  const std::string frame = TcpCodec(kTestTransportKey).Encode(5, "cut short", TcpPack::MSG_RESPONSE, 0, false, true);
  const std::function<void()> faults[] = {
      [&] { peer.SendBytes("HTTP/1.1 400 Bad Request\r\n\r\n"); },
      [&] {
        // Three bytes are missing at the end, so the client holds an unfinished frame when the
        // reset arrives.
        peer.SendBytes(frame.substr(0, frame.size() - 3));
        peer.Reset();
      },
  };
  for (const auto& fault : faults) {
    OpenAndAwaitLoser();
    fault();
    ASSERT_TRUE(Closes());
    EXPECT_THAT(events, ElementsAre("error", "abnormal"));
  }
}

// A call that waited for this peer would never return.
TEST_F(SmartNetworkClientTest, AStalledPeerHoldsUpNeitherSendingNorQuitting) {
  OpenAndAwaitLoser();
  const std::string payload(23, 'x');
  // These are 2.3 MB of payload, sent without giving the peer a turn to read in between.
  for (int i = 0; i < 100'000; ++i) Send(1, payload);
  Step();
  client.Abandon();

  peer.StallConnects();
  Connect("127.0.0.1", 1h);
  Step();
  // The connect could stay pending for an hour. Abandoning it must return at once, and the two
  // steps after it give a late callback the chance to show up.
  client.Abandon();
  Step(2);
  EXPECT_THAT(events, testing::IsEmpty());
}

TEST(HostMgr, TellsAddressesFromNames) {
  // The check is loose: brackets are accepted around an address, and a bare number passes too.
  for (const char* address : {"127.0.0.1", "[::1]", "7"}) EXPECT_TRUE(HostMgr::IsIP(address)) << address;
  for (const char* name : {"", "a.b", "1.2.3.x", "]["}) EXPECT_FALSE(HostMgr::IsIP(name)) << name;
}

}  // namespace
}  // namespace ZtFramework
