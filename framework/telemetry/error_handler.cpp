/*
 * Watches the log and posts selected lines to a chat webhook. The listener filters by level on
 * whichever thread logs, then queues a copy of the line; on the main thread HandleLog decides
 * whether it is wanted and ReportDingding sends it. ReportDingding can also be called directly,
 * which skips that choice. The request address is signed anew for each post.
 */
#include "framework/telemetry/error_handler.h"

#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "framework/events/main_thread_call.h"
#include "framework/json/json.h"
#include "framework/prelude.h"
#include "framework/startup/global_info.h"
#include "framework/util/date_helper.h"
#include "framework/util/string_extention.h"
#include "platform/clock.h"
#include "platform/deploy_settings.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/link_opener.h"

namespace ZtFramework {
namespace {

constexpr std::string_view kTweenTag = "[Tween]";
constexpr std::string_view kSafeModeNote = "SAFE MODE";

// Nested in the message below, this gives {"msgtype":"text","text":{"content":"..."}}.
struct DingDingText {
  std::string content;
};
ZT_RECORD(DingDingText, content)

struct DingDingMessage {
  std::string msgtype = "text";
  DingDingText text;
};
ZT_RECORD(DingDingMessage, msgtype, text)

std::string SignedAddress(const std::string& webhook, const std::string& secret) {
  // The same timestamp must be signed and sent, so it is read once. The secret serves both as the
  // HMAC key and as the second line of the signed text.
  const std::int64_t timestamp = platform::TheClock().DeviceUtcNow().ToUnixMilliseconds();
  const std::string sign = ErrorHandler::GetHmac(fmt::format("{}\n{}", timestamp, secret), secret);
  // Base64 may contain '+', '/' and '=', which have a meaning in a query, hence the percent
  // encoding. The address is extended with '&', so the webhook must already contain a query.
  return fmt::format("{0}&timestamp={1}&sign={2}", webhook, timestamp,
                     platform::PercentEncode(StringExtention::EncodeBase64(sign)));
}

}  // namespace

void ErrorHandler::OnCreate() {
  // Any thread may log, so the line goes through the main-thread queue.
  listener_.emplace(
      [self = Ref<ErrorHandler>(this), queue = MainThreadCall::Queue()](LogLevel level, std::string_view line) {
        // Lower levels stop here, before any copy is made, and that includes lines with the tween
        // tag.
        if (level < LogLevel::Warning) return;
        // The line is a view that may end with this call, so the queued call owns a copy. The
        // component may be gone by the time it runs, so `self` is tested there.
        queue->AddCall([self, level, message = std::string(line)] {
          if (self) self->HandleLog(level, message);
        });
      });
}

void ErrorHandler::HandleLog(LogLevel level, const std::string& message) const {
  // The tag alone decides the branch. A tagged line is sent unless it holds the safe-mode note,
  // regardless of the exception setting and of IsActive; other lines must be exceptions and pass
  // both.
  const bool isWanted = message.starts_with(kTweenTag)
                            ? message.find(kSafeModeNote) == std::string::npos
                            : level == LogLevel::Exception && IsActive() && DeployOption::Instance().dingException;
  // The log names what was running in the message itself and keeps no stack trace.
  if (isWanted) ReportDingding(message, "");
}

void ErrorHandler::ReportDingding(std::string_view logString, std::string_view stackTrace) {
  const std::string& webhook = platform::Deploy().Text("errors.webhook");
  if (webhook.empty()) return;
  const std::string content = fmt::format("Version : {}\nOSVer : {}\nContent : {}\n{}", platform::App().Version,
                                          platform::ThisDevice().OperatingSystem, logString, stackTrace);
  platform::Http()
      .Send({.Url = SignedAddress(webhook, platform::Deploy().Text("errors.secret")),
             .Method = "POST",
             .Headers = {{"Content-Type", "application/json; charset=utf-8"}},
             .Body = ToJson(DingDingMessage{.text = {content}})})
      .Forget();
}

std::int64_t ErrorHandler::ToUTC(platform::DateTime date) {
  return DateHelper::ConvertToUnixTimestamp(date, /*milliseconds=*/true);
}

std::string ErrorHandler::GetHmac(std::string_view message, std::string_view secret) {
  // The digest is raw bytes, not hexadecimal text, and may contain zeros. The string is sized
  // beforehand because HMAC writes straight into it.
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
       reinterpret_cast<unsigned char*>(digest.data()), nullptr);
  return digest;
}

}  // namespace ZtFramework
