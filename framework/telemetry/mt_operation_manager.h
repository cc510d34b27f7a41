#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/singleton.h"
#include "engine/task/task.h"
#include "framework/telemetry/action_value.h"
#include "framework/telemetry/enum_mt_operate_type.h"
#include "platform/date_time.h"

namespace my::log {
class ActionLogInfo;
}

namespace ZtFramework {

// The action log: an operation id and up to four values for each reported moment. Entries wait in memory, are saved
// a second after the first of a burst, and go to the assist server some seconds later, once it has granted a session.
// Main thread only; nothing here fails towards its caller, and it works without the link.
class MTOperationManager : public engine::Singleton<MTOperationManager>, public engine::Object {
 public:
  MTOperationManager();
  ~MTOperationManager() override;

  static MTOperationManager& GetInstance() { return Instance(); }

  void LogEvent(int operateType, const ActionValue& p1 = {}, const ActionValue& p2 = {}, const ActionValue& p3 = {},
                const ActionValue& p4 = {}) {
    LogAction(operateType, p1, p2, p3, p4);
  }
  // Logs only the first time that this device meets the operation.
  void LogEventFirstTime(int operateType, const ActionValue& p1 = {}, const ActionValue& p2 = {},
                         const ActionValue& p3 = {}, const ActionValue& p4 = {});
  void LogAction(int operateID, const ActionValue& param1, const ActionValue& param2, const ActionValue& param3,
                 const ActionValue& param4);
  // Records that a cache file of this many bytes was dropped.
  void AddNewLogLost(std::int64_t logSize);

  // Starts listening to the assist link, which must exist by now.
  void InitServer();

  // Saves and uploads now instead of when the timers are due.
  void UploadActionLogInTime();
  void SaveLogNotConnect() { SaveCacheToFile(); }

  // Wraps free text in "<{>" and "<}>", with "#" for the blanks and punctuation that the server's reports split at.
  static std::string ParamStringFormat(std::string_view text);

  // The server's time at the last granted session, in binary form, and a callback that is given it each time.
  std::int64_t ServerDateTime = 0;
  std::function<void(std::int64_t)> NotifyServerTimeAction;

 private:
  // Runs a step once, a fixed time after it was first asked for.
  struct Timer {
    const float delay;
    void (MTOperationManager::* const step)();
    bool armed = false;
    engine::CancellationSource pending;
  };

  engine::Task<> Arm(Timer& timer);
  void SaveCacheToFile();
  void UploadActionLog();
  void GetLogConfig();
  void OnGetConfigResponse(const std::string& payload);
  void OnUploadResponse(const std::string& payload);
  platform::DateTime FollowServerClock(int unixSeconds);

  std::vector<my::log::ActionLogInfo> waitingLogInfos_;
  Timer saveTimer_;
  Timer uploadTimer_;
  platform::TimeSpan serverAhead_;  // The server's local time minus the client's universal time.
  bool sessionGranted_ = false;
  int uploadGuid_ = 0;
  bool uploadRefused_ = false;  // The server refused the batch that was sent last.
};

}  // namespace ZtFramework
