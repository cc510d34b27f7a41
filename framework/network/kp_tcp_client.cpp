/*
 * Runs one TCP connection on a thread of its own. `Start` arms the deadline, finds the addresses
 * and launches that thread; `Connect` leads to `Open`, which begins a chain of reads that feed the
 * codec. Outgoing frames are encoded on the caller's thread, then posted to a queue that the
 * socket's thread writes one at a time. `state_` settles races between the two threads: whoever
 * moves it to Closed first does the closing.
 */
#include "framework/network/kp_tcp_client.h"

#include <fmt/format.h>

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <deque>
#include <thread>

#include "framework/network/tcp_codec.h"

namespace ZtFramework {
namespace {

using asio::ip::tcp;

constexpr std::size_t MAX_READ = 8192;

// Takes brackets off both ends, since asio parses a bare address: `[::1]` gives `::1`. Brackets
// alone give an empty string.
std::string WithoutBrackets(std::string_view host) {
  const std::size_t first = host.find_first_not_of("[]");
  if (first == std::string_view::npos) return {};
  return std::string(host.substr(first, host.find_last_not_of("[]") - first + 1));
}

}  // namespace

// The public functions run on the owner's thread, the private ones on the socket's. The two share only the
// atomics, the codec and the context's queue.
class KpTcpClient::Connection {
 public:
  Connection(const ConnectionOptions& options, ConnectionEvents events)
      : events_(std::move(events)), codec_(options.key), connectTimeOut_(options.connectTimeOut) {
    // One read may bring several frames, so a close in the middle of decoding must also silence
    // those behind it.
    codec_.OnMessageDecoded = [this](std::string payload, std::uint32_t requestId) {
      if (IsOpen()) events_.OnMessage(std::move(payload), requestId);
    };
  }

  // Closing before the join lets `io_.run()` run out of work, and the join must end before the
  // members that the handlers use go away. A thread cannot join itself, so never destroy this from
  // an event raised on the socket's thread.
  ~Connection() {
    lookup_.reset();
    MarkClosed();
    if (thread_.joinable()) thread_.join();
  }

  void Start(const std::string& host, std::uint16_t port, ADDRESSFAM nameFamily) {
    state_ = EClientState::Connecting;
    // The timer is also what keeps the thread running while a name is looked up.
    timer_.expires_after(connectTimeOut_);
    // Cancelling does not recall a handler that is already due, so the state is checked as well as
    // the error.
    timer_.async_wait([this](asio::error_code cancelled) {
      if (!cancelled && state_ == EClientState::Connecting) Close(ECloseCode::Abnormal);
    });
    const auto connect = [this, port](std::vector<IpAddress> addresses) {
      asio::post(io_, [this, port, addresses = std::move(addresses)] { Connect(addresses, port); });
    };
    asio::error_code notAnAddress;
    asio::ip::make_address(host, notAnAddress);
    if (notAnAddress) {
      lookup_.emplace(host, nameFamily, connect);
    } else {
      connect({{.text = host}});
    }
    thread_ = std::thread([this] { io_.run(); });
  }

  // A queue of one means that no write was under way, so this frame starts the chain. Two writes
  // at once could mix their bytes on the stream.
  void Send(std::string frame) {
    asio::post(io_, [this, frame = std::move(frame)]() mutable {
      writeQueue_.push_back(std::move(frame));
      if (writeQueue_.size() == 1) WriteHead();
    });
  }

  // Safe on either thread.
  void Close(ECloseCode code) {
    if (MarkClosed()) events_.OnClose(code);
  }

  EClientState State() const { return state_; }
  bool IsOpen() const { return state_ == EClientState::Open; }
  ADDRESSFAM Family() const { return family_; }
  TcpCodec& Codec() { return codec_; }

 private:
  // Cancels whatever is under way, which lets the thread end. False when the attempt was over already.
  bool MarkClosed() {
    // The exchange lets just one of two simultaneous callers go on. The state starts as Closed, so
    // a close before `Start` also ends here.
    if (state_.exchange(EClientState::Closed) == EClientState::Closed) return false;
    asio::post(io_, [this] {
      asio::error_code ignored;
      timer_.cancel();
      socket_.close(ignored);
    });
    return true;
  }

  void Connect(const std::vector<IpAddress>& addresses, std::uint16_t port) {
    std::vector<tcp::endpoint> endpoints;
    for (const IpAddress& address : addresses) endpoints.emplace_back(asio::ip::make_address(address.text), port);
    // A close can run before the posted `Connect` does. Asking before each endpoint keeps asio
    // from opening the closed socket again.
    const auto stillWanted = [this](asio::error_code, const tcp::endpoint&) {
      return state_ == EClientState::Connecting;
    };
    asio::async_connect(socket_, endpoints, stillWanted, [this](asio::error_code error, const tcp::endpoint& peer) {
      if (error) return Close(ECloseCode::Abnormal);
      family_ = peer.address().is_v4() ? ADDRESSFAM::IPv4 : ADDRESSFAM::IPv6;
      Open();
    });
  }

  void Open() {
    timer_.cancel();
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    EClientState expected = EClientState::Connecting;
    // The owner may have closed in the meantime; a plain store would overwrite that Closed.
    if (!state_.compare_exchange_strong(expected, EClientState::Open)) return;
    events_.OnOpen();
    Read();
  }

  void Read() {
    socket_.async_read_some(asio::buffer(readBuffer_), [this](asio::error_code error, std::size_t count) {
      if (error || codec_.Decode({readBuffer_.data(), count}) == TcpCodec::kBadFrame) return Disconnect();
      if (IsOpen()) Read();
    });
  }

  // The frame stays at the head until it is wholly written, because asio reads straight from it. A
  // deque keeps its elements in place when others are pushed at the end.
  void WriteHead() {
    asio::async_write(socket_, asio::buffer(writeQueue_.front()), [this](asio::error_code error, std::size_t) {
      if (error) return Disconnect();
      writeQueue_.pop_front();
      if (!writeQueue_.empty()) WriteHead();
    });
  }

  // A deliberate close makes the pending read and write fail too; the early return keeps those
  // failures from being reported.
  void Disconnect() {
    if (!MarkClosed()) return;
    events_.OnError();
    events_.OnClose(ECloseCode::Abnormal);
  }

  const ConnectionEvents events_;
  TcpCodec codec_;
  const std::chrono::milliseconds connectTimeOut_;
  std::atomic<EClientState> state_ = EClientState::Closed;
  std::atomic<ADDRESSFAM> family_ = ADDRESSFAM::IPv4;

  asio::io_context io_;
  tcp::socket socket_{io_};
  asio::steady_timer timer_{io_};
  std::array<char, MAX_READ> readBuffer_{};
  std::deque<std::string> writeQueue_;  // The head is the frame being written.

  std::optional<AddressLookup> lookup_;
  std::thread thread_;
};

KpTcpClient::KpTcpClient(const ConnectionOptions& options, ConnectionEvents events)
    : connection_(std::make_unique<Connection>(options, std::move(events))) {}

KpTcpClient::~KpTcpClient() = default;

void KpTcpClient::ConnectServer(std::string_view host, std::uint16_t port, ADDRESSFAM nameFamily) {
  const std::string bareHost = WithoutBrackets(host);
  serverName_ = fmt::format("{}:{}", bareHost, port);
  connection_->Start(bareHost, port, nameFamily);
}

void KpTcpClient::SendMessage(TcpPack::MessageType msgType, std::uint32_t requestId, std::uint32_t sessionId,
                              std::string_view payload, bool waitEcho, bool encrypt) {
  if (!connection_->IsOpen()) return;
  connection_->Send(connection_->Codec().Encode(requestId, payload, msgType, sessionId, waitEcho, encrypt));
}

void KpTcpClient::CloseNormal() { connection_->Close(ECloseCode::Normal); }

void KpTcpClient::CloseAbnormal() { connection_->Close(ECloseCode::Abnormal); }

EClientState KpTcpClient::State() const { return connection_->State(); }

// `family_` holds a value from the start, so it counts only while the connection is open.
std::optional<ADDRESSFAM> KpTcpClient::GetAddressFamily() const {
  return connection_->IsOpen() ? std::optional(connection_->Family()) : std::nullopt;
}

}  // namespace ZtFramework
