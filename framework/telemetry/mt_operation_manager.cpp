/*
 * Collects reported actions, keeps them on disk and sends them to the assist server batch by
 * batch. LogAction stamps an entry and arms two timers: one step folds the waiting entries into
 * the cache file, the other moves that file to the upload file and sends it. The upload file stays
 * until OnUploadResponse sees it accepted, so a lost answer leads to a resend. No batch goes out
 * before OnGetConfigResponse has stored a session guid, which needs the handlers that InitServer
 * registers.
 */
#include "framework/telemetry/mt_operation_manager.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "framework/events/zt_base_event_type.h"
#include "framework/events/zt_event_center.h"
#include "framework/network/assist_client.h"
#include "framework/network/message_no.h"
#include "framework/prelude.h"
#include "framework/startup/global_info.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/action_log_files.h"
#include "framework/util/string_extention.h"
#include "framework/util/utility.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace ZtFramework {
namespace {

using platform::DateTime;

constexpr float kSaveDelay = 1;
constexpr float kUploadDelay = 8;
constexpr int kLogLostOperation = 99999;
constexpr char kLastIdKey[] = "operate_logid";
constexpr char kDateFormat[] = "yyyyMMdd";
constexpr char kTimeFormat[] = "HHmmssfff";

DateTime ClientNow() { return platform::TheClock().UtcNow(); }

// Ids start at 2, since a missing key reads as 1, and go back to 2 after the largest int instead
// of overflowing.
int TakeNextLogId() {
  const int last = LocalPrefsHelper::GetInt(kLastIdKey, 1);
  const int id = last == std::numeric_limits<int>::max() ? 2 : last + 1;
  LocalPrefsHelper::SetInt(kLastIdKey, id);
  return id;
}

// The numbers are parsed from the strings, so both forms agree. 09:05:03.007 gives "090503007" and
// 90503007; the largest time, 235959999, still fits an int.
void StampTimes(my::log::ActionLogInfo& entry, DateTime client, DateTime server) {
  entry.set_str_time_client(client.ToString(kTimeFormat));
  entry.set_str_time_server(server.ToString(kTimeFormat));
  entry.set_date_client(std::stoi(client.ToString(kDateFormat)));
  entry.set_time_client(std::stoi(entry.str_time_client()));
  entry.set_date_server(std::stoi(server.ToString(kDateFormat)));
  entry.set_time_server(std::stoi(entry.str_time_server()));
}

void StampSender(ActionLogFiles::Batch& batch) {
  const GlobalInfo& info = GlobalInfo::Instance();
  batch.set_userid(info.UniqueUserID);
  batch.set_app_version(info.GameVersion.empty() ? platform::App().Version : info.GameVersion);
  batch.set_zentor_channel_id(info.Channel);
  batch.set_zentor_version(batch.app_version());
}

// A request made while the link is closed is dropped, not queued. A batch survives that in the
// upload file, and the session request is repeated when the link opens.
void SendIfOpen(const google::protobuf::MessageLite& request, std::uint32_t messageNo) {
  AssistClient* link = AssistClient::Instance();
  if (link && link->IsOpened()) link->SendRequest(request, messageNo);
}

// The batch to send next. An unacknowledged batch goes first: as it is within its own session, and under this one when
// it is left from another, such as an earlier run of the game that quit before the answer came. Only a batch that the
// server refused while granting a new session is given up, for the entries of the cache file.
std::optional<ActionLogFiles::Batch> NextBatch(const ActionLogFiles& files, int guid, bool refused) {
  std::optional<ActionLogFiles::Batch> batch = files.ReadUpload();
  if (batch && batch->guid() == guid) return batch;
  if (batch && !refused) {
    // The new guid is written to the file before the batch is sent, so the next call finds it
    // matching and resends as is.
    batch->set_guid(guid);
    files.WriteUpload(*batch);
    return batch;
  }
  // Asked before reading, to tell a cache file that cannot be read from one that is not there;
  // only the former is deleted.
  const bool hadCache = files.CacheSize().has_value();
  batch = files.ReadCache();
  if (batch) {
    batch->set_guid(guid);
    files.MoveCacheToUpload(*batch);
  } else if (hadCache) {
    files.DeleteBoth();
  }
  return batch;
}

// A full or read-only disk ends the step; the entries stay where they were for the next one.
template <class Step>
void WithFiles(Step step) {
  try {
    step(ActionLogFiles());
  } catch (const std::system_error& error) {
    Log::Warning("The action log cannot use its files: {}", error.what());
  }
}

}  // namespace

MTOperationManager::MTOperationManager()
    : saveTimer_{kSaveDelay, &MTOperationManager::SaveCacheToFile},
      uploadTimer_{kUploadDelay, &MTOperationManager::UploadActionLog} {}

MTOperationManager::~MTOperationManager() = default;

void MTOperationManager::InitServer() {
  if (AssistClient* link = AssistClient::Instance()) {
    link->RegisteNetworkMessageHandler(MessageNo::GR_ASSIST_GET_LOG_DATA, this,
                                       &MTOperationManager::OnGetConfigResponse);
    link->RegisteNetworkMessageHandler(MessageNo::GR_ASSIST_UPLOAD_LOG, this, &MTOperationManager::OnUploadResponse);
  }
  ZtEventCenter::Instance().AddListener(ZtBaseEventType::E_NETWORK_ASSIST_OPEN, this,
                                        &MTOperationManager::GetLogConfig);
  serverAhead_ = {};
}

void MTOperationManager::LogAction(int operateID, const ActionValue& param1, const ActionValue& param2,
                                   const ActionValue& param3, const ActionValue& param4) {
  my::log::ActionLogInfo& entry = waitingLogInfos_.emplace_back();
  entry.set_log_id(TakeNextLogId());
  entry.set_log_number(operateID);
  entry.set_field1(param1.Text());
  entry.set_field2(param2.Text());
  entry.set_field3(param3.Text());
  entry.set_field4(param4.Text());
  const DateTime now = ClientNow();
  StampTimes(entry, now, now + serverAhead_);

  Arm(saveTimer_).Forget();
  Arm(uploadTimer_).Forget();
}

void MTOperationManager::LogEventFirstTime(int operateType, const ActionValue& p1, const ActionValue& p2,
                                           const ActionValue& p3, const ActionValue& p4) {
  const std::string key = std::to_string(operateType);
  if (LocalPrefsHelper::GetBool(key, false)) return;
  LogAction(operateType, p1, p2, p3, p4);
  LocalPrefsHelper::SetBool(key, true);
}

void MTOperationManager::AddNewLogLost(std::int64_t logSize) { LogEvent(kLogLostOperation, logSize); }

// The first request fixes the time and later ones return at once: entries at 0 s, 0.4 s and 0.9 s
// are saved together at about 1 s. The flag falls before the step runs, because a step that logs a
// lost file arms the timers again.
Task<> MTOperationManager::Arm(Timer& timer) {
  if (std::exchange(timer.armed, true)) co_return;
  co_await DelayRealTime(timer.delay, timer.pending.Token());
  timer.armed = false;
  (this->*timer.step)();
}

// Saving comes first, so that the entries in memory are in the cache file when the upload step
// reads it. The flags are cleared here so that later entries can arm the timers again.
void MTOperationManager::UploadActionLogInTime() {
  for (Timer* timer : {&saveTimer_, &uploadTimer_}) {
    timer->pending.Cancel();
    timer->armed = false;
    (this->*timer->step)();
  }
}

void MTOperationManager::SaveCacheToFile() {
  if (waitingLogInfos_.empty()) return;
  WithFiles([this](const ActionLogFiles& files) {
    const auto size = files.CacheSize();
    std::optional<ActionLogFiles::Batch> batch = files.ReadCache();
    // A cache file that exists but cannot be read is dropped and its size logged. That entry joins
    // waitingLogInfos_ before the copy below, so it is saved in the fresh batch.
    if (size && !batch) {
      files.DeleteBoth();
      AddNewLogLost(*size);
    }
    if (!batch) batch.emplace();
    StampSender(*batch);
    batch->mutable_log_info()->Add(waitingLogInfos_.begin(), waitingLogInfos_.end());
    files.WriteCache(*batch);
    // Reached only if the write did not throw, so a failed write keeps the entries for the next
    // save.
    waitingLogInfos_.clear();
  });
}

void MTOperationManager::UploadActionLog() {
  if (!sessionGranted_) return GetLogConfig();
  WithFiles([this](const ActionLogFiles& files) {
    // A missing file gives an empty optional, which compares less than any limit and so is not too
    // large.
    if (const auto size = files.CacheSize(); size > ActionLogFiles::kLargestCache) {
      files.DeleteBoth();
      AddNewLogLost(*size);
    }
    if (const auto batch = NextBatch(files, uploadGuid_, uploadRefused_)) {
      uploadRefused_ = false;
      SendIfOpen(*batch, MessageNo::GR_ASSIST_UPLOAD_LOG);
    }
  });
}

void MTOperationManager::GetLogConfig() {
  my::log::GetActionLogDataReq request;
  request.set_userid(GlobalInfo::Instance().UniqueUserID);
  request.set_gameid(GlobalInfo::Instance().GameId);
  SendIfOpen(request, MessageNo::GR_ASSIST_GET_LOG_DATA);
}

void MTOperationManager::OnGetConfigResponse(const std::string& payload) {
  my::log::GetActionLogDataResp answer;
  if (!answer.ParseFromString(payload)) return;
  SaveCacheToFile();
  if (answer.code() != MessageNo::kCommSucc) return;
  sessionGranted_ = true;
  uploadGuid_ = answer.guid();
  ServerDateTime = FollowServerClock(answer.time_stamp()).ToBinary();
  if (NotifyServerTimeAction) NotifyServerTimeAction(ServerDateTime);
}

void MTOperationManager::OnUploadResponse(const std::string& payload) {
  my::log::UploadActionLogResp answer;
  if (!answer.ParseFromString(payload)) return;
  // The guid is taken from a refusal too. If it is new, NextBatch gives up the refused batch; if
  // it is unchanged, the batch is sent again.
  uploadGuid_ = answer.guid();
  FollowServerClock(answer.time_stamp());
  uploadRefused_ = answer.code() != MessageNo::kCommSucc;
  if (!uploadRefused_) WithFiles([](const ActionLogFiles& files) { files.DeleteUpload(); });
}

// A server reading of 12:00:05 against a client reading of 12:00:00 leaves serverAhead_ at 5 s,
// which LogAction adds to the client time.
DateTime MTOperationManager::FollowServerClock(int unixSeconds) {
  const DateTime serverNow = Utility::GetDateTime(unixSeconds);
  serverAhead_ = serverNow - ClientNow();
  return serverNow;
}

// Blanks are replaced separately because the list of marks is itself split at them. "Level 3,
// won!" becomes "Level#3##won#". The wrapper is added last, since its own signs are in the list
// and would be replaced too.
std::string MTOperationManager::ParamStringFormat(std::string_view text) {
  constexpr std::string_view kMarks =
      "( ) [ ] { } < > - \" ' : , . ; ! ? $ % + = （ ） 【 】 ［ ］ ｛ ｝ 《 》 ＜ ＞ — – － “ ” ‘ ’ ： ， 、 。 ． ； "
      "！ ？ ￥ ＄ ％ ＋ ＝ · • ×";
  std::string plain = ReplaceAll(ReplaceAll(text, "\n", ""), " ", "#");
  for (const std::string& mark : Split(kMarks, " ")) plain = ReplaceAll(plain, mark, "#");
  return "<{>" + plain + "<}>";
}

}  // namespace ZtFramework
