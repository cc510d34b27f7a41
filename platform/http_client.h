#pragma once

#include "engine/task/task.h"
#include "platform/http_transfer.h"

namespace platform {

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Completes on the main thread. A failed exchange is a response with an error, never an exception.
  virtual engine::Task<HttpResponse> Send(HttpRequest request) = 0;
};

class NetworkHttpClient final : public HttpClient {
 public:
  engine::Task<HttpResponse> Send(HttpRequest request) override;
};

HttpClient& Http();

}  // namespace platform
