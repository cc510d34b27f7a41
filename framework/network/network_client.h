#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "framework/network/smart_network_client.h"

namespace google::protobuf {
class MessageLite;
}

namespace ZtFramework {

struct ServerAddress;

using NetworkMessageHandler = std::function<void(const std::string& payload)>;

// One long-lived link to a server: it connects, keeps a pulse going, reconnects, numbers requests and routes answers
// by message number. Everything happens on the main thread. A request made while the link is closed is lost.
class NetworkClient : public engine::Component {
 public:
  // Begins a fresh series of attempts, unless the link is open or opening. Without a host the link stays off.
  void StartConnect();
  // `StartConnect`, if the device has a network.
  void CheckConnectionToServer();
  bool IsOpening() const { return isOpening_; }
  bool IsOpened() const { return smartTcpClient_.State() == EClientState::Open; }

  // Sends under the next session id, even when the frame is then dropped.
  void SendRequest(std::string_view payload, std::uint32_t messageNo);
  void SendRequest(const google::protobuf::MessageLite& message, std::uint32_t messageNo);
  void SendTcpMessage(TcpPack::MessageType msgType, std::uint32_t requestId, std::uint32_t sessionId, bool echo,
                      std::string_view payload);
  void RequestPulse();

  // A number keeps its first handler until that is unregistered or its owner is gone.
  void RegisteNetworkMessageHandler(std::uint32_t messageNo, engine::Lifetime owner, NetworkMessageHandler handler);
  template <class Owner>
  void RegisteNetworkMessageHandler(std::uint32_t messageNo, Owner* owner, void (Owner::*method)(const std::string&)) {
    RegisteNetworkMessageHandler(messageNo, owner, std::bind_front(method, owner));
  }
  void UnRegisteNetworkMessageHandler(std::uint32_t messageNo) { handlers_.erase(messageNo); }

  // Both act only on an open link, and only an abnormal close is followed by a reconnect.
  void CloseNormal() { smartTcpClient_.CloseNormal(); }
  void CloseAbnormal() { smartTcpClient_.CloseAbnormal(); }

  const std::string& HostName() const { return hostName_; }
  void SetHostName(std::string_view host);
  int Port() const { return port_; }
  void SetPort(int port) { port_ = port; }

 protected:
  NetworkClient();

  // Connects to the server and checks on the link every `checkPeriod` seconds.
  void KeepAlive(const ServerAddress& server, float checkPeriod);

  virtual void OnTcpClientOpen();
  void OnTeardown() override;
  void OnQuit() override { CloseNormal(); }

 private:
  struct Handler {
    engine::Lifetime owner;
    NetworkMessageHandler handle;
  };

  void InternalStartConnect();
  void OnTcpClientMessage(const std::string& payload, std::uint32_t requestId);
  void OnTcpClientClose(ECloseCode code);
  engine::Task<> RetryLater();

  std::string hostName_;
  int port_ = 0;
  std::map<std::uint32_t, Handler> handlers_;
  std::uint32_t sessionId_ = 0;
  int autoConnRetry_ = 0;  // Abnormal closes in a row.
  bool isOpening_ = false;
  bool destroyed_ = false;
  engine::CancellationSource pulseTimer_;
  engine::CancellationSource retryTimer_;
  engine::CancellationSource listening_;
  SmartNetworkClient smartTcpClient_;
};

}  // namespace ZtFramework
