/*
 * Sends AI queries as forwarded HTTP requests over a kept-alive link and routes the answers to
 * their stores. The Send methods differ in message number and address, and all end in
 * SendHttpForwardReq. ActiveServer registers handlers for two of the numbers: one answer goes to
 * DifficultyAnswer, the other to LevelSeedManager. The stored ability feeds the next OnGetAIData
 * query, so each estimate builds on the last one kept.
 */
#include "game/online/ai_learning_client.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/events/zt_event_center.h"
#include "framework/startup/global_info.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/config/game_common_config_mgr.h"
#include "game/data/config/rls_dbg.h"
#include "game/data/messages.h"
#include "game/data/zt_event_type.h"
#include "game/levelgen/level_seed_manager.h"
#include "game/online/difficulty_answer.h"
#include "game/online/message_json.h"
#include "game/prelude.h"
#include "platform/clock.h"
#include "schemas/VozozIzadAI.pb.h"
#include "schemas/game_busi.pb.h"

namespace ZtGame {
namespace {

using Code = AI_LEARNING_REQUEST_CODE;

constexpr float kCheckPeriod = 30;
constexpr float kLeastAbility = -2;
constexpr float kMostAbility = 3;
constexpr int kLongestStreak = 9;

std::string ProxyEndpoint(const char* name) {
  // An empty host gives an empty address rather than a bare service name, because
  // SendHttpForwardReq skips a call by its empty address.
  const std::string base = RlsDbg::AI_HOST();
  return base.empty() ? base : base + name;
}

}  // namespace

// Gives the delay report a starting point before the first query is sent.
void AILearningClient::OnCreate() { lastSendTime_ = platform::TheClock().UtcNow(); }

void AILearningClient::ActiveServer() {
  KeepAlive(GlobalInfo::Instance().AIServer, kCheckPeriod);
  RegisteNetworkMessageHandler(Code::GR_HTTP_FORWARD_GET_AIDATA, this, &AILearningClient::OnGetAIDataResp);
  RegisteNetworkMessageHandler(Code::GR_HTTP_FORWARD_SEND_LEVELINFO_TO_AI, this,
                               &AILearningClient::OnGetAILevelSeedResp);
}

void AILearningClient::OnTcpClientOpen() {
  NetworkClient::OnTcpClientOpen();
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NETWORK_GAME_ASSIST_OPEN);
}

void AILearningClient::OnGetAIData(float difficulty, int level, int result, int streak) {
  const std::optional<DifficultyAnswer> stored = DifficultyAnswer::Stored();
  // Until an answer has been stored, the configured initial ability stands in for it.
  const float ability = stored ? stored->Ability : GameCommonConfigMgr::Instance().InitialAbilityValue();
  MTDCRequest request;
  DCItem& query = *request.mutable_dc();
  query.set_diff(difficulty);
  // The service gets an ability within -2 to 3, whatever was stored or configured: 3.7 is sent as
  // 3.
  query.set_a(std::clamp(ability, kLeastAbility, kMostAbility));
  query.set_d(result);
  // The streak is signed, so the limit holds both ways: 12 is sent as 9 and -12 as -9.
  query.set_m(std::clamp(streak, -kLongestStreak, kLongestStreak));
  query.set_level(level);
  SendGetAIDataHttpForwardReq(request);
}

void AILearningClient::SendGetAIDataHttpForwardReq(const Message& message) {
  // Taken before the send, so that the delay in OnGetAIDataResp covers the whole round trip. A
  // later query moves the starting point.
  lastSendTime_ = platform::TheClock().UtcNow();
  SendHttpForwardReq(message, Code::GR_HTTP_FORWARD_GET_AIDATA, ProxyEndpoint("addmtdc"));
}

void AILearningClient::SendUserBehavorHttpForwardReq(const Message& message) {
  SendHttpForwardReq(message, Code::GR_HTTP_FORWARD_UPLOAD_REQ, ProxyEndpoint("addmtUserbehavior"));
}

void AILearningClient::SendAILog(const Message& message, std::string_view fileName) {
  SendHttpForwardReq(message, Code::GR_HTTP_FORWARD_ADD_LOG_FOR_AI, ProxyEndpoint("AddLog"), fileName);
}

void AILearningClient::SendLevelInfoToAIModel(const Message& message) {
  SendHttpForwardReq(message, Code::GR_HTTP_FORWARD_SEND_LEVELINFO_TO_AI, RlsDbg::AI_RESPONSE());
}

void AILearningClient::SendHttpForwardReq(const Message& message, std::uint32_t messageNo, const std::string& url,
                                          std::string_view fileName, int requestType) {
  if (url.empty()) return;
  HttpForwardReq request = MakeForwardedRequest(url, MessageJson::Write(message));
  AddHeader(request, "filename", std::string(fileName));
  // MakeForwardedRequest has already set the default type; this puts the caller's in its place.
  request.set_req_type(requestType);
  SendRequest(request, messageNo);
}

void AILearningClient::OnGetAIDataResp(const std::string& payload) {
  const double delay = (platform::TheClock().UtcNow() - lastSendTime_).TotalSeconds();
  // Logged before parsing, so an unreadable answer still counts towards the delay figures.
  LogEventHelper::LogEvent("gamenet_delay", {{"DelayTime", fmt::to_string(delay)}});
  // The payload wraps the web service's reply, and its data field is the JSON text that Store
  // checks for itself.
  if (HttpForwardResp answer; answer.ParseFromString(payload)) DifficultyAnswer::Store(answer.data());
}

void AILearningClient::OnGetAILevelSeedResp(const std::string& payload) {
  // Passed on as it arrived, without the unwrapping that the AI data answer gets above.
  LevelSeedManager::Instance().SyncFromServer(payload);
}

}  // namespace ZtGame
