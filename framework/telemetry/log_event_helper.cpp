/*
 * Holds events back until the analytics service is declared ready, then passes them on. LogEvent
 * either stores an event in the shared State or sends it after the stored ones. Calls on the
 * service go through WithService, which checks readiness and keeps service exceptions from the
 * caller.
 */
#include "framework/telemetry/log_event_helper.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "framework/prelude.h"

namespace ZtFramework::LogEventHelper {
namespace {

using platform::AnalyticsService;

struct State : Singleton<State> {
  bool isInited = false;
  std::vector<std::string> cachedEvents;
  std::vector<std::pair<std::string, Parameters>> cachedEventsWithParam;
};

// Makes a call on the service if it is ready, and drops what it throws.
template <class Call>
void WithService(Call call) {
  if (!IsInited()) return;
  try {
    call(Services::Get<AnalyticsService>());
  } catch (const std::exception& error) {
    Log::Debug("The analytics service failed: {}", error.what());
  }
}

void SendAfterCached(std::string_view eventName, const Parameters& parameters) {
  // Delivery of the waiting events has its own exception guard, so a failure there does not stop
  // the new event.
  PushCachedEvent();
  WithService([&](AnalyticsService& service) { service.LogEvent(eventName, parameters); });
}

}  // namespace

void LogEvent(std::string_view eventName) {
  if (IsInited()) return SendAfterCached(eventName, {});
  // Stores a copy of the name, since the caller's text may be gone before delivery.
  State::Instance().cachedEvents.emplace_back(eventName);
}

void LogEvent(std::string_view eventName, Parameters parameters) {
  if (IsInited()) return SendAfterCached(eventName, parameters);
  State::Instance().cachedEventsWithParam.emplace_back(eventName, std::move(parameters));
}

void PushCachedEvent() {
  WithService([](AnalyticsService& service) {
    // Both lists are emptied before anything is sent, so no event is delivered twice. If the
    // service throws midway, the remaining ones are dropped.
    const auto plain = std::exchange(State::Instance().cachedEvents, {});
    const auto withParameters = std::exchange(State::Instance().cachedEventsWithParam, {});
    // The order between the two lists is not kept: A, B with parameters, then C arrive as A, C, B.
    for (const std::string& name : plain) service.LogEvent(name, {});
    for (const auto& [name, parameters] : withParameters) service.LogEvent(name, parameters);
  });
}

void LogException(const std::exception& exception) {
  WithService([&](AnalyticsService& service) { service.LogException(exception.what()); });
}

void LogCrashlyCustomEvent(std::string_view name, std::string_view parameterValue) {
  WithService([&](AnalyticsService& service) { service.SetCustomKey(name, parameterValue); });
}

bool IsInited() { return State::Instance().isInited; }

// Only sets the flag; waiting events stay until the next LogEvent or PushCachedEvent.
void SetInited() { State::Instance().isInited = true; }

}  // namespace ZtFramework::LogEventHelper
