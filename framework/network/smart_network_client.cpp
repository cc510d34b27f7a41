/*
 * Opens two `KpTcpClient` connections to the same server, one per address family, and lets the
 * first to open win. The racers' events are queued to the main thread, so the race's state needs
 * no lock. `working_` points to the winner and filters out what the other one reports; `Abandon`
 * resets everything before each new race.
 */
#include "framework/network/smart_network_client.h"

#include "framework/events/main_thread_call.h"
#include "framework/network/host_mgr.h"

namespace ZtFramework {
namespace {

constexpr int kRacerCount = 2;

}  // namespace

void SmartNetworkClient::SendConnect(const std::string& host, std::uint16_t port, const ConnectionOptions& options) {
  Abandon();
  state_ = EClientState::Connecting;
  for (Racer* racer : {&ipv4_, &ipv6_}) {
    racer->hostName = HostMgr::GetInstance().CachedHostName(host, racer == &ipv4_);
    racer->client = std::make_unique<KpTcpClient>(options, EventsOf(*racer));
    racer->client->ConnectServer(racer->hostName, port, racer->family);
  }
}

// The token is cancelled first, so events of the old racers that already wait in the queue are
// dropped instead of being taken for those of the next race.
void SmartNetworkClient::Abandon() {
  race_.Cancel();
  ipv4_.client.reset();
  ipv6_.client.reset();
  working_ = nullptr;
  closedLosers_ = 0;
  state_ = EClientState::Closed;
}

ConnectionEvents SmartNetworkClient::EventsOf(Racer& racer) {
  const engine::Lifetime race = race_.Token();
  const auto onMessage = [this, &racer](std::string payload, std::uint32_t requestId) {
    if (&racer == working_) handlers_.OnMessage(std::move(payload), requestId);
  };
  const auto onError = [this, &racer] {
    if (&racer == working_) handlers_.OnError();
  };
  return QueuedOnMainThread(race, {.OnOpen = [this, &racer] { OnRacerOpen(racer); },
                                   .OnMessage = onMessage,
                                   .OnError = onError,
                                   .OnClose = [this, &racer](ECloseCode code) { OnRacerClose(racer, code); }});
}

void SmartNetworkClient::OnRacerOpen(Racer& racer) {
  // `working_` stays set after the winner closes, so a latecomer cannot take its place.
  if (working_) return racer.client->CloseNormal();
  working_ = &racer;
  state_ = EClientState::Open;
  handlers_.OnOpen();
}

void SmartNetworkClient::OnRacerClose(const Racer& racer, ECloseCode code) {
  // The winner's close is reported at once. Without a winner, the first failure makes the count 1
  // and returns; the second makes it 2 and is reported with its own code.
  if (&racer != working_ && ++closedLosers_ < kRacerCount) return;
  state_ = EClientState::Closed;
  handlers_.OnClose(code);
}

void SmartNetworkClient::SendMessage(TcpPack::MessageType msgType, std::uint32_t requestId, std::uint32_t sessionId,
                                     std::string_view payload, bool waitEcho, bool encrypt) {
  if (working_) working_->client->SendMessage(msgType, requestId, sessionId, payload, waitEcho, encrypt);
}

void SmartNetworkClient::CloseNormal() {
  if (working_) working_->client->CloseNormal();
}

void SmartNetworkClient::CloseAbnormal() {
  if (working_) working_->client->CloseAbnormal();
}

// The owner is checked when the queued call runs, not when the event is raised, because it may end
// in between. The queue is fetched once, while wrapping, so the raising thread only adds to it.
ConnectionEvents QueuedOnMainThread(engine::Lifetime owner, ConnectionEvents events) {
  const auto queued = [&]<class... Args>(std::function<void(Args...)> handler) {
    return [owner, handler, queue = MainThreadCall::Queue()](Args... args) {
      queue->AddCall([owner, handler, ... args = std::move(args)]() mutable {
        if (!owner.IsOver()) handler(std::move(args)...);
      });
    };
  };
  return {queued(events.OnOpen), queued(events.OnMessage), queued(events.OnError), queued(events.OnClose)};
}

}  // namespace ZtFramework
