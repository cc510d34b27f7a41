/*
 * Lets a task wait for a transfer by polling IsDone; the transfer lives in the coroutine's frame.
 */
#include "platform/http_client.h"

#include "engine/task/wait.h"

namespace platform {

engine::Task<HttpResponse> NetworkHttpClient::Send(HttpRequest request) {
  HttpTransfer transfer(std::move(request));
  co_await engine::WaitUntil([&transfer] { return transfer.IsDone(); });
  co_return transfer.TakeResponse();
}

}  // namespace platform
