/*
 * Starts the services core and records success only once the awaited call has returned; a
 * runtime_error is logged and swallowed, and leaves the flag false.
 */
#include "framework/startup/initialize_egs.h"

#include "engine/core/log.h"
#include "framework/telemetry/log_event_helper.h"
#include "platform/services_core.h"

namespace ZtFramework {

Task<> InitializeEGS::StartCore() {
  try {
    co_await Services::Get<platform::ServicesCore>().Initialize("production");
  } catch (const std::runtime_error& error) {
    Log::Debug("The services core did not start: {}", error.what());
    co_return;
  }
  LogEventHelper::LogEvent("egs_complete");
  initialized_ = true;
}

}  // namespace ZtFramework
