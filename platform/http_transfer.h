#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
  std::string Url;
  std::string Method = "GET";
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;
  // For the whole exchange.
  std::chrono::milliseconds Timeout = std::chrono::seconds(30);
  size_t MaxResponseBytes = size_t{64} << 20;
};

struct HttpResponse {
  int Status = 0;  // 0 when no answer came.
  std::string Body;
  std::string Error;  // Why the exchange failed; empty when an answer of any status came.

  bool IsSuccess() const { return Error.empty() && Status >= 200 && Status < 300; }
};

// One request running on a thread of its own, with certificates checked. Destroying it abandons the request.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);

  bool IsDone() const { return done_; }
  // Only once it is done.
  HttpResponse TakeResponse() { return std::move(response_); }

 private:
  HttpResponse response_;
  std::atomic<bool> done_ = false;
  std::jthread thread_;
};

}  // namespace platform
