#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "framework/network/kp_tcp_client.h"

namespace ZtFramework {

// Events that any thread may raise and that reach `events` through the main-thread queue, unless `owner` is gone by
// then.
ConnectionEvents QueuedOnMainThread(engine::Lifetime owner, ConnectionEvents events);

// Races an IPv4 and an IPv6 connection to one server, keeps the first that opens, and tells its owner of that one
// alone. Used on the main thread, where it also raises its events.
class SmartNetworkClient {
 public:
  explicit SmartNetworkClient(ConnectionEvents handlers) : handlers_(std::move(handlers)) {}

  // Starts a new race; nothing more is heard of the previous one. If both racers fail, one close is reported.
  void SendConnect(const std::string& host, std::uint16_t port, const ConnectionOptions& options);

  // These go to the winner, and do nothing without one.
  void SendMessage(TcpPack::MessageType msgType, std::uint32_t requestId, std::uint32_t sessionId,
                   std::string_view payload, bool waitEcho, bool encrypt);
  void CloseNormal();
  void CloseAbnormal();

  // Ends the race or the connection without reporting it.
  void Abandon();

  EClientState State() const { return state_; }
  const std::string& IPv4CacheHostName() const { return ipv4_.hostName; }
  const std::string& IPv6CacheHostName() const { return ipv6_.hostName; }
  // The text that the winner connected to.
  const std::string& CachedHostName() const { return working_ == &ipv4_ ? ipv4_.hostName : ipv6_.hostName; }

 private:
  struct Racer {
    const ADDRESSFAM family;
    std::string hostName;
    std::unique_ptr<KpTcpClient> client;
  };

  ConnectionEvents EventsOf(Racer& racer);
  void OnRacerOpen(Racer& racer);
  void OnRacerClose(const Racer& racer, ECloseCode code);

  const ConnectionEvents handlers_;
  engine::CancellationSource race_;
  Racer ipv4_{ADDRESSFAM::IPv4};
  Racer ipv6_{ADDRESSFAM::IPv6};
  Racer* working_ = nullptr;
  int closedLosers_ = 0;
  EClientState state_ = EClientState::Closed;
};

}  // namespace ZtFramework
