/*
 * Sends an HTTP request and reports its outcome through one of two callbacks. SendRequest builds
 * the request and starts Exchange, a coroutine that waits for the response and then picks the
 * callback. Nothing is handed back to the caller, so the callbacks are the one way to learn the
 * result.
 */
#include "framework/telemetry/engine_http_request.h"

#include "engine/core/log.h"
#include "framework/prelude.h"
#include "framework/startup/global_info.h"
#include "platform/http_client.h"

namespace ZtFramework {

void EngineHttpRequest::SendRequest(const std::string& url, HttpMethodEnum method, const Headers& headers,
                                    std::string data, OnSuccess succAction, std::function<void()> errAction) {
  // Indexed by the enumerator's value: GET is 0, POST 1 and PUT 2. A new method needs its verb at
  // the matching place.
  constexpr const char* kVerbs[] = {"GET", "POST", "PUT"};
  platform::HttpRequest request{.Url = url,
                                .Method = kVerbs[static_cast<int>(method)],
                                .Headers = {headers.begin(), headers.end()},
                                .Body = std::move(data)};
  Exchange(std::move(request), std::move(succAction), std::move(errAction)).Forget();
}

// The parameters are taken by value because they must live across the wait, after SendRequest has
// returned.
Task<> EngineHttpRequest::Exchange(platform::HttpRequest request, OnSuccess succAction,
                                   std::function<void()> errAction) {
  const platform::HttpResponse response = co_await platform::Http().Send(request);
  if (response.IsSuccess()) {
    Log::Debug("{} Resp: {}", request.Url, response.Body);
    // The response belongs to this coroutine, so a callback that needs the body later must copy
    // it.
    if (succAction) succAction(response.Body, response);
  } else {
    Log::Debug("EngineHttpRequest Network Error Url = {}", request.Url);
    if (errAction) errAction();
  }
}

EngineHttpRequest::Headers EngineHttpRequest::GetCommonHeaderUseUserIdKey() {
  // The values are read at the time of the call; a map that is kept does not follow a later change
  // of user.
  const GlobalInfo& info = GlobalInfo::Instance();
  return {{"UserId", std::to_string(info.UserId)},
          {"UserIdKey", info.UserIdKey},
          {"Content-Type", "application/json"},
          {"Accept", "application/json"}};
}

}  // namespace ZtFramework
