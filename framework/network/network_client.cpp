/*
 * Keeps a link to one server alive on top of `SmartNetworkClient`. `KeepAlive` starts the first
 * attempt and a periodic check; events come back through the main-thread queue and either start
 * the pulse, reach a registered handler or schedule a retry. `isOpening_` spans the time from an
 * attempt's start to its open or close event and prevents a second attempt alongside it.
 */
#include "framework/network/network_client.h"

#include <google/protobuf/message_lite.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/task/streams.h"
#include "engine/task/wait.h"
#include "framework/network/message_no.h"
#include "framework/network/message_package.h"
#include "framework/prelude.h"
#include "framework/startup/global_info.h"
#include "framework/util/string_extention.h"
#include "platform/deploy_settings.h"
#include "platform/device.h"

namespace ZtFramework {
namespace {

// Counts the first failure too: the first and second abnormal close in a row each bring a retry,
// the third does not.
constexpr int kMaxAutoConnRetry = 3;
constexpr float kRetryDelay = 1;
constexpr float kPulsePeriod = 30;

ConnectionOptions DeployedOptions() {
  const auto key = ParseTransportKey(platform::Deploy().Text("server.transport_key"));
  if (!key) throw std::invalid_argument("the setting server.transport_key must be 32 hexadecimal digits");
  return {.key = *key};
}

// Without the check the cast would wrap, turning port 70000 into 4464.
std::uint16_t CheckedPort(int port) {
  if (port <= 0 || port > std::numeric_limits<std::uint16_t>::max()) {
    throw std::invalid_argument("the server's port must be a number from 1 to 65535");
  }
  return static_cast<std::uint16_t>(port);
}

}  // namespace

// A second pass through the queue keeps handlers, which may start a new race, out of the race's own logic.
NetworkClient::NetworkClient()
    : smartTcpClient_(QueuedOnMainThread(
          listening_.Token(),
          {.OnOpen = [this] { OnTcpClientOpen(); },
           .OnMessage = [this](std::string payload,
                               std::uint32_t requestId) { OnTcpClientMessage(payload, requestId); },
           .OnError = [this] { Log::Debug("[Network] Lost the connection to {}:{}", hostName_, port_); },
           .OnClose = [this](ECloseCode code) { OnTcpClientClose(code); }})) {}

void NetworkClient::SetHostName(std::string_view host) { hostName_ = Trim(host); }

// Host and port must be set before `StartConnect`, which does nothing while the host is empty.
void NetworkClient::KeepAlive(const ServerAddress& server, float checkPeriod) {
  SetHostName(server.Host);
  SetPort(server.Port);
  StartConnect();
  EveryPeriod(this, checkPeriod, [this] { CheckConnectionToServer(); }, TimeMode::Real);
}

void NetworkClient::CheckConnectionToServer() {
  if (isOpening_ || IsOpened() || hostName_.empty()) return;
  if (platform::ThisDevice().InternetReachability != platform::Reachability::NotReachable) StartConnect();
}

// Clearing the count gives each keep-alive check a full set of retries.
void NetworkClient::StartConnect() {
  autoConnRetry_ = 0;
  InternalStartConnect();
}

void NetworkClient::InternalStartConnect() {
  if (isOpening_ || IsOpened() || destroyed_ || hostName_.empty()) return;
  isOpening_ = true;
  try {
    smartTcpClient_.SendConnect(hostName_, CheckedPort(port_), DeployedOptions());
  } catch (const std::exception& error) {
    // A bad port or key throws before or during the race. `Abandon` reports nothing, so the close
    // is raised by hand, which clears `isOpening_` and counts the failure like any other.
    Log::Warning("asset server:{}", error.what());
    smartTcpClient_.Abandon();
    OnTcpClientClose(ECloseCode::Abnormal);
  }
}

// An override must call this one, or `isOpening_` stays set and no pulse is sent.
void NetworkClient::OnTcpClientOpen() {
  autoConnRetry_ = 0;
  isOpening_ = false;
  pulseTimer_.Cancel();
  EveryPeriod(pulseTimer_.Token(), kPulsePeriod, [this] { RequestPulse(); }, TimeMode::Real);
}

void NetworkClient::OnTcpClientClose(ECloseCode code) {
  pulseTimer_.Cancel();
  isOpening_ = false;
  // After too many failures in a row the link rests until the next keep-alive check.
  if (code == ECloseCode::Abnormal && ++autoConnRetry_ < kMaxAutoConnRetry) RetryLater().Forget();
}

// Cancelling first leaves one retry waiting at most. The link may have been started by other means
// during the delay, which `InternalStartConnect` checks for.
Task<> NetworkClient::RetryLater() {
  retryTimer_.Cancel();
  co_await DelayRealTime(kRetryDelay, retryTimer_.Token());
  InternalStartConnect();
}

// Routes by the request id, where `SendRequest` puts the message number; the session id plays no
// part.
void NetworkClient::OnTcpClientMessage(const std::string& payload, std::uint32_t requestId) {
  const auto found = handlers_.find(requestId);
  if (found == handlers_.end() || found->second.owner.IsOver()) return;
  const NetworkMessageHandler handle = found->second.handle;  // It may unregister itself.
  handle(payload);
}

void NetworkClient::RegisteNetworkMessageHandler(std::uint32_t messageNo, Lifetime owner,
                                                 NetworkMessageHandler handler) {
  // A new number gets an empty slot here and fills it. If a living owner holds the slot, the new
  // handler is dropped silently.
  Handler& slot = handlers_[messageNo];
  if (!slot.handle || slot.owner.IsOver()) slot = {std::move(owner), std::move(handler)};
}

void NetworkClient::SendRequest(std::string_view payload, std::uint32_t messageNo) {
  SendTcpMessage(TcpPack::MSG_REQUEST, messageNo, ++sessionId_, true, payload);
}

void NetworkClient::SendRequest(const google::protobuf::MessageLite& message, std::uint32_t messageNo) {
  SendRequest(message.SerializeAsString(), messageNo);
}

void NetworkClient::SendTcpMessage(TcpPack::MessageType msgType, std::uint32_t requestId, std::uint32_t sessionId,
                                   bool echo, std::string_view payload) {
  try {
    smartTcpClient_.SendMessage(msgType, requestId, sessionId, payload, echo, /*encrypt=*/true);
  } catch (const std::exception& error) {
    // A normal close brings no quick retry, so the link stays down until the next keep-alive check
    // or call to `StartConnect`.
    Log::Warning("[Network] Cannot send request {}: {}", requestId, error.what());
    CloseNormal();
  }
}

void NetworkClient::RequestPulse() { SendRequest(MessagePackage::UInt32ToBytes(1), MessageNo::HR_CLIENT_PULSE); }

void NetworkClient::OnTeardown() {
  // Set first, so that nothing that still runs can begin another attempt.
  destroyed_ = true;
  listening_.Cancel();
  pulseTimer_.Cancel();
  retryTimer_.Cancel();
  smartTcpClient_.Abandon();
}

}  // namespace ZtFramework
