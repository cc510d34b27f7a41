#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "platform/date_time.h"

namespace ZtFramework {

// Posts logged exceptions and the tween system's complaints to the team chat, signed, without waiting for the answer.
// The deploy settings "errors.webhook" and "errors.secret" say where; without a webhook nothing is sent.
class ErrorHandler : public engine::Component {
 public:
  static void ReportDingding(std::string_view logString, std::string_view stackTrace);

  // The 32 bytes of HMAC-SHA256.
  static std::string GetHmac(std::string_view message, std::string_view secret);
  // Unix milliseconds of a local time.
  static std::int64_t ToUTC(platform::DateTime date);

 protected:
  void OnCreate() override;
  void OnTeardown() override { listener_.reset(); }

 private:
  void HandleLog(engine::LogLevel level, const std::string& message) const;

  std::optional<engine::LogListener> listener_;
};

}  // namespace ZtFramework
