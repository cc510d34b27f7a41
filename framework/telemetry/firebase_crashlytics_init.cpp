/*
 * Brings up analytics in stages: a short delay, a dependency check, then the first events and a
 * delayed start of the remote configuration. Each stage starts the next, so a failed check ends
 * the chain.
 */
#include "framework/telemetry/firebase_crashlytics_init.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/task/wait.h"
#include "framework/config/remote_config_mgr.h"
#include "framework/prelude.h"
#include "framework/telemetry/log_event_helper.h"

namespace ZtFramework {
namespace {

using platform::AnalyticsService;

constexpr float kStartDelay = 1;
constexpr float kRemoteConfigDelay = 3;

// Has no owner, so that it outlives a scene change.
Task<> StartRemoteConfigLater() {
  co_await DelayRealTime(kRemoteConfigDelay);
  LogEventHelper::LogEvent("RemoteConfigStart");
  RemoteConfigMgr::Instance().Initialize();
}

void OnDependenciesChecked(const AnalyticsService::DependencyStatus& status) {
  // Leaving before SetInited means that logged events go on waiting in memory.
  if (!status.available) return Log::Error("The analytics service lacks a dependency: {}", status.problem);
  // Must precede the events below, which would otherwise be queued. The first of them also
  // delivers what was logged earlier.
  LogEventHelper::SetInited();
  LogEventHelper::LogEvent("FirebaseStart");
  LogEventHelper::LogEvent(AnalyticsService::kEventLogin);
  StartRemoteConfigLater().Forget();
}

}  // namespace

Task<> FirebaseCrashlyticsInit::Start() {
  co_await Delay(kStartDelay);
  Services::Get<AnalyticsService>().CheckAndFixDependencies(OnDependenciesChecked);
}

}  // namespace ZtFramework
