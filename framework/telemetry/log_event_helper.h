#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reporting/analytics_service.h"

// The one door to the analytics and crash-reporting service. Main thread only; nothing here fails towards its caller.
namespace ZtFramework::LogEventHelper {

using Parameters = std::vector<platform::AnalyticsParameter>;

// Until the service is ready, events wait in memory. The first event after that delivers them ahead of itself.
void LogEvent(std::string_view eventName);
void LogEvent(std::string_view eventName, Parameters parameters);

// Delivers the waiting events, those without parameters first.
void PushCachedEvent();

// Both are dropped, not kept, while the service is not ready.
void LogException(const std::exception& exception);
void LogCrashlyCustomEvent(std::string_view name, std::string_view parameterValue);

bool IsInited();
// Declares the service ready, for the rest of the run.
void SetInited();

}  // namespace ZtFramework::LogEventHelper
