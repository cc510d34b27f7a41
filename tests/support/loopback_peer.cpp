/*
 * Runs two small servers on the loopback address, one for enciphered frames and one for HTTP, on
 * top of one shared listener. Work happens when the test polls: waiting connections are accepted,
 * their bytes are added to a buffer per connection, and whole requests are cut from its front,
 * recorded and answered. A request that has arrived in part stays in the buffer until a later poll
 * completes it. The pump at the end repeats such a step until a condition holds or time runs out.
 */
#include "tests/support/loopback_peer.h"

#include <fmt/format.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <list>
#include <map>
#include <thread>

#include "framework/network/tcp_codec.h"

namespace ZtFramework {
namespace {

using asio::ip::tcp;

// A listening socket and its connections, served by polling.
struct Listener {
  struct Connection {
    tcp::socket socket;
    std::string received;

    // Blocks until the system has taken all bytes, so a long answer is not cut off when the send
    // buffer is full. Errors are dropped: if the other end has hung up, the next read finds out
    // and the connection is removed.
    void Write(std::string_view bytes) {
      asio::error_code ignored;
      socket.non_blocking(false, ignored);
      asio::write(socket, asio::buffer(bytes), ignored);
    }

    // False once the other end has gone.
    bool ReadAvailable() {
      asio::error_code error;
      // `Write` leaves the socket blocking, so the mode is set again before each round of reading.
      socket.non_blocking(true, error);
      std::array<char, 4096> chunk;
      while (!error) received.append(chunk.data(), socket.read_some(asio::buffer(chunk), error));
      return error == asio::error::would_block;
    }
  };

  Listener() {
    Bind();
    acceptor.listen();
  }

  // The first call passes port 0 and the system picks a free one, which is then kept for later
  // calls. The assignment closes the old listening socket before the same port is bound again, and
  // the address reuse must be set before the bind to count for it.
  void Bind() {
    acceptor = tcp::acceptor(io, tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind({asio::ip::address_v4::loopback(), port});
    acceptor.non_blocking(true);
    port = acceptor.local_endpoint().port();
  }

  void Poll(const std::function<void(Connection&)>& serve) {
    // The acceptor does not block, so an empty queue shows up as an error and ends the loop. The
    // count grows by one per accepted socket and is not lowered when a connection goes.
    for (asio::error_code error;; ++accepted) {
      tcp::socket socket = acceptor.accept(error);
      if (error) break;
      connections.push_back({std::move(socket)});
    }
    connections.remove_if([&](Connection& connection) {
      const bool alive = connection.ReadAvailable();
      // Serving comes before the removal, so a request sent just before the other end hung up is
      // still handled.
      serve(connection);
      return !alive;
    });
  }

  // Declared before the sockets so that it is destroyed after them, since they refer to it.
  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::uint16_t port = 0;
  std::list<Connection> connections;
  int accepted = 0;
};

// Takes one whole frame off the front of `received`.
std::optional<LoopbackPeer::Request> TakeRequest(std::string& received) {
  constexpr std::size_t kHeaderSize = 10;
  if (received.size() < kHeaderSize) return std::nullopt;
  std::size_t length = 0;
  // The length is big-endian in bytes 2 to 5 and covers the header too: 0, 0, 1, 4 gives 260. The
  // unsigned type keeps bytes above 127 from turning negative.
  for (const unsigned char byte : received.substr(2, 4)) length = length << 8 | byte;
  if (received.size() < length) return std::nullopt;
  // The frame is copied because the views below point into it while the buffer is cut. Cutting
  // before the checks means a refused frame is not met again on the next poll.
  const std::string frame = received.substr(0, length);
  received.erase(0, length);

  TcpPack pack;
  std::string_view afterHeader = std::string_view(frame).substr(kHeaderSize);
  const bool parsed = pack.ParseFromArray(afterHeader);
  LoopbackPeer::Request request{.number = pack.RequestID, .sessionId = pack.SessionID};
  TcpCodec codec(kTestTransportKey);
  codec.OnMessageDecoded = [&](std::string payload, std::uint32_t) { request.payload = std::move(payload); };
  // Decoding also fills in the payload through the callback, so it must run before the return.
  if (!parsed || !pack.Encrypt || !pack.WaitEcho || codec.Decode(frame) != 0) {
    throw std::runtime_error("The peer got something other than an enciphered request");
  }
  return request;
}

// Serves both for answers to a request and for payloads that `Send` pushes unasked.
std::string AnswerFrame(std::uint32_t number, std::string_view payload) {
  return TcpCodec(kTestTransportKey).Encode(number, payload, TcpPack::MSG_RESPONSE, 0, false, true);
}

std::optional<LoopbackWebServer::Request> TakeWebRequest(std::string& received) {
  const std::size_t blankLine = received.find("\r\n\r\n");
  if (blankLine == std::string::npos) return std::nullopt;
  // For "GET /a HTTP/1.1", CR LF, "Host: x" and a blank line, the head starts at 17, the blank
  // line is found at 24 and the body starts at 28. The head is then the 9 characters of "Host: x"
  // with its CR LF.
  const std::size_t headStart = received.find("\r\n") + 2;
  const std::size_t bodyStart = blankLine + 4;
  const std::string head = received.substr(headStart, blankLine + 2 - headStart);

  constexpr std::string_view kLengthHeader = "Content-Length: ";
  const std::size_t lengthAt = head.find(kLengthHeader);
  const std::size_t length =
      lengthAt == std::string::npos ? 0 : std::stoul(head.substr(lengthAt + kLengthHeader.size()));
  if (received.size() < bodyStart + length) return std::nullopt;

  // In the same example the target starts at 4 and the second space is at 6, which leaves "/a".
  const std::size_t targetStart = received.find(' ') + 1;
  LoopbackWebServer::Request request{
      .method = received.substr(0, targetStart - 1),
      .target = received.substr(targetStart, received.find(' ', targetStart) - targetStart),
      .head = head,
      .body = received.substr(bodyStart, length)};
  received.erase(0, bodyStart + length);
  return request;
}

}  // namespace

struct LoopbackPeer::State : Listener {
  std::map<std::uint32_t, Handler> handlers;
  std::vector<Request> requests;
  // A client socket of the peer's own that keeps a place in the listen queue taken.
  tcp::socket queueFiller{io};
};

LoopbackPeer::LoopbackPeer() : state_(std::make_unique<State>()) {}

LoopbackPeer::~LoopbackPeer() = default;

std::uint16_t LoopbackPeer::Port() const { return state_->port; }

void LoopbackPeer::Poll() {
  state_->Poll([this](Listener::Connection& connection) {
    // One read can bring several requests, so the loop goes on until no whole one is left. Each is
    // recorded before its handler is sought, so requests without a handler or an answer are listed
    // too.
    while (const auto request = TakeRequest(connection.received)) {
      state_->requests.push_back(*request);
      const auto handler = state_->handlers.find(request->number);
      if (handler == state_->handlers.end()) continue;
      if (const auto answer = handler->second(request->payload))
        connection.Write(AnswerFrame(request->number, *answer));
    }
  });
}

void LoopbackPeer::On(std::uint32_t number, Handler handler) { state_->handlers[number] = std::move(handler); }

const std::vector<LoopbackPeer::Request>& LoopbackPeer::Requests() const { return state_->requests; }

std::vector<std::string> LoopbackPeer::PayloadsOf(std::uint32_t number) const {
  std::vector<std::string> payloads;
  for (const Request& request : state_->requests) {
    if (request.number == number) payloads.push_back(request.payload);
  }
  return payloads;
}

void LoopbackPeer::Send(std::uint32_t number, std::string_view payload) { SendBytes(AnswerFrame(number, payload)); }

void LoopbackPeer::SendBytes(std::string_view bytes) {
  for (auto& connection : state_->connections) connection.Write(bytes);
}

void LoopbackPeer::Reset() {
  // Lingering for zero seconds makes the close send a reset, which the other end sees as an error
  // and not as an orderly end.
  for (auto& connection : state_->connections) connection.socket.set_option(tcp::socket::linger(true, 0));
  // Asio's destructor would turn the lingering off again and so hang up politely.
  for (auto& connection : state_->connections) connection.socket.close();
  state_->connections.clear();
}

// Binding anew without listening makes the system refuse new connects. Connections already
// accepted stay open.
void LoopbackPeer::Refuse() { state_->Bind(); }

void LoopbackPeer::Listen() { state_->acceptor.listen(); }

// On Linux a queue of length 0 still holds one connection, which the filler takes. The next `Poll`
// accepts the filler like any client, so it then shows in both counts.
void LoopbackPeer::StallConnects() {
  state_->acceptor.listen(0);
  state_->queueFiller.connect(state_->acceptor.local_endpoint());
}

int LoopbackPeer::AcceptedCount() const { return state_->accepted; }

// As of the last `Poll`: a connection that the other end has closed since then still counts.
int LoopbackPeer::OpenCount() const { return static_cast<int>(state_->connections.size()); }

struct LoopbackWebServer::State : Listener {};

LoopbackWebServer::LoopbackWebServer() : state_(std::make_unique<State>()) {}

LoopbackWebServer::~LoopbackWebServer() = default;

std::string LoopbackWebServer::Url() const { return fmt::format("http://127.0.0.1:{}", state_->port); }

void LoopbackWebServer::Poll() {
  state_->Poll([this](Listener::Connection& connection) {
    while (auto request = TakeWebRequest(connection.received)) {
      // The lookup has to come before the request is moved away. The body refers to a member, so
      // the move does not touch it.
      const auto file = files.find(request->target);
      const std::string& body = file == files.end() ? answer : file->second;
      requests.push_back(std::move(*request));
      connection.Write(fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
    }
  });
}

bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // The step runs at least once, and the condition is asked before the clock, so a success that
  // comes late still counts.
  for (step(); !done(); step()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(500us);
  }
  return true;
}

}  // namespace ZtFramework
