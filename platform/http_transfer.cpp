/*
 * Runs one HTTP exchange through libcurl on a separate thread. The thread lists the headers,
 * configures an easy handle and drives it until it finishes or a stop is requested, then stores
 * the response and sets done_. Destroying the transfer makes the jthread request that stop and
 * join, and a stop callback wakes the thread from its wait.
 */
#include "platform/http_transfer.h"

#include <curl/curl.h>

#include <memory>
#include <stop_token>

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

// Makes a C release function part of the pointer's type, so the handle needs no stored deleter.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

using Easy = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using Multi = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

struct Download {
  std::string bytes;
  size_t limit = 0;
};

size_t Receive(char* data, size_t, size_t count, void* target) {
  auto& download = *static_cast<Download*>(target);
  // Returning less than `count` makes libcurl end with CURLE_WRITE_ERROR, which Exchange reports
  // as a too long answer. With a limit of 10 and 8 bytes held, a block of 2 is taken and one of 3
  // refused.
  if (download.bytes.size() + count > download.limit) return 0;
  download.bytes.append(data, count);
  return count;
}

HeaderList ListHeaders(const HttpRequest& request) {
  // An empty "Expect" saves the round trip that would otherwise come before a large body.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : request.Headers) {
    std::string line = name + ": " + value;
    // A line break in a value would start a header of its own.
    std::erase_if(line, [](char letter) { return letter == '\r' || letter == '\n'; });
    // libcurl copies the line, so the local string may go.
    list = curl_slist_append(list, line.c_str());
  }
  return HeaderList(list);
}

// libcurl keeps plain pointers to the header list, the body and `download`, so all three must
// outlive the transfer.
void Configure(CURL* easy, const HttpRequest& request, curl_slist* headers, Download& download) {
  curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals, which do not go together with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Abandoning does not wait for a stalled name lookup.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
  if (request.Method == "GET") {
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A request that began encrypted may not be redirected to plain http.
    if (request.Url.starts_with("https")) curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  } else {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    // The size is given explicitly because a body may contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.Body.data());
  }
}

// Uses the multi interface only because its wait can be woken at once when the request is abandoned.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
  const Multi multi(curl_multi_init());
  // Declared after `multi` and so destroyed before it, which keeps the callback from waking a
  // freed handle.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), easy);
  int count = 0;
  // A stop requested between this test and the poll is not lost: libcurl remembers the wakeup and
  // the next poll returns at once.
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
  // No message means that the loop ended before the transfer did. The result is copied out now
  // because removing the handle invalidates the message.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

HttpResponse Exchange(const HttpRequest& request, const std::stop_token& stop) {
  const HeaderList headers = ListHeaders(request);
  Download download{.limit = request.MaxResponseBytes};
  // Created last so that it is cleaned up first, while the headers and the download still exist.
  const Easy easy(curl_easy_init());
  Configure(easy.get(), request, headers.get(), download);
  const CURLcode result = Perform(easy.get(), stop);
  if (result == CURLE_WRITE_ERROR) return {.Error = "The answer is too long"};
  if (result != CURLE_OK) return {.Error = curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  return {.Status = static_cast<int>(status), .Body = std::move(download.bytes)};
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request)
    : thread_([this, request = std::move(request)](const std::stop_token& stop) {
        response_ = Exchange(request, stop);
        // Set after the response is stored, so a thread that sees true also sees the whole
        // response. thread_ is the last member, so both fields exist before the thread starts and
        // until it has been joined.
        done_ = true;
      }) {}

}  // namespace platform
