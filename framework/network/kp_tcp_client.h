#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/network/address_lookup.h"
#include "framework/network/frame_cipher.h"
#include "framework/network/tcp_pack.h"

namespace ZtFramework {

enum class EClientState { Connecting, Open, Closing, Closed };

// Only an abnormal close is a reason to reconnect.
enum class ECloseCode { Normal, Abnormal };

// What a connection tells its owner. All four must be set.
struct ConnectionEvents {
  std::function<void()> OnOpen;
  std::function<void(std::string payload, std::uint32_t requestId)> OnMessage;
  // A read or write failed or the peer hung up; an abnormal close follows.
  std::function<void()> OnError;
  std::function<void(ECloseCode)> OnClose;
};

struct ConnectionOptions {
  TransportKey key{};
  std::chrono::milliseconds connectTimeOut = std::chrono::seconds(30);
};

// One attempt at a TCP connection that carries frames. The socket lives on a thread of its own, so no call here
// waits for the network. Events are raised on that thread or on the one that closes, and never after destruction.
class KpTcpClient {
 public:
  KpTcpClient(const ConnectionOptions& options, ConnectionEvents events);
  ~KpTcpClient();

  // Starts the attempt; call it once. An address connects in its own family, a name is looked up in `nameFamily`.
  void ConnectServer(std::string_view host, std::uint16_t port, ADDRESSFAM nameFamily);

  // Frames leave in the order of the calls. Does nothing unless the connection is open.
  void SendMessage(TcpPack::MessageType msgType, std::uint32_t requestId, std::uint32_t sessionId,
                   std::string_view payload, bool waitEcho, bool encrypt);

  // Both drop the frames that still wait. An attempt reports one close at most.
  void CloseNormal();
  void CloseAbnormal();

  EClientState State() const;
  const std::string& ServerName() const { return serverName_; }
  // The family of the socket while the connection is open.
  std::optional<ADDRESSFAM> GetAddressFamily() const;
  static bool IsIPv6(std::string_view host) { return host.find('[') != std::string_view::npos; }

 private:
  class Connection;

  std::unique_ptr<Connection> connection_;
  std::string serverName_;
};

}  // namespace ZtFramework
