#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/network/frame_cipher.h"

namespace ZtFramework {

inline constexpr std::string_view kTestTransportKeyHex = "000102030405060708090a0b0c0d0e0f";
inline constexpr TransportKey kTestTransportKey = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// A TCP server on 127.0.0.1 that speaks frames. It has no thread: it only acts inside `Poll`, so a test decides
// exactly when the peer answers and when it stalls.
class LoopbackPeer {
 public:
  struct Request {
    std::uint32_t number = 0;
    std::uint32_t sessionId = 0;
    std::string payload;
  };

  // Returns the payload of the answer, if there is one.
  using Handler = std::function<std::optional<std::string>(const std::string& payload)>;

  LoopbackPeer();
  ~LoopbackPeer();

  std::uint16_t Port() const;

  // Accepts, reads and answers whatever is ready, without waiting.
  void Poll();

  void On(std::uint32_t number, Handler handler);
  const std::vector<Request>& Requests() const;
  std::vector<std::string> PayloadsOf(std::uint32_t number) const;

  // These act on every open connection.
  void Send(std::uint32_t number, std::string_view payload);
  void SendBytes(std::string_view bytes);
  void Reset();

  // While refusing, the port stays reserved but nobody listens on it.
  void Refuse();
  void Listen();
  // Fills the listen queue, after which a connect gets no answer at all for as long as `Poll` is not called.
  void StallConnects();

  int AcceptedCount() const;
  int OpenCount() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// An HTTP server on 127.0.0.1 that records each request and answers it inside `Poll`.
class LoopbackWebServer {
 public:
  struct Request {
    std::string method;
    std::string target;
    std::string head;  // The header lines, each ending in CR LF.
    std::string body;
  };

  LoopbackWebServer();
  ~LoopbackWebServer();

  std::string Url() const;
  void Poll();

  int status = 200;
  std::string answer;
  // By target; these take the place of `answer`.
  std::map<std::string, std::string> files;
  std::vector<Request> requests;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Repeats `step` until `done`, giving other threads real time in between. False after ten seconds.
bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace ZtFramework
