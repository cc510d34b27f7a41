/*
 * Turns game events into requests to the sync client and writes the answers back into the local
 * stores. When the link opens, a device without a stored user id asks for registration, whose
 * answer leads on to the login; a known one asks for an access token and logs in at once. The
 * login answer either replaces the local map progress or, when it holds no level records, makes
 * the local levels go up. Later pushes pass through CanPush(), which reads the id in GlobalInfo,
 * so that id has to be set before anything is pushed.
 */
#include "game/online/player_user_data_sync.h"

#include "engine/core/log.h"
#include "framework/config/client_config_mgr.h"
#include "framework/events/zt_base_event_type.h"
#include "framework/events/zt_event_center.h"
#include "framework/json/json.h"
#include "framework/startup/global_info.h"
#include "framework/util/string_extention.h"
#include "game/app/scenes/go_to_scene.h"
#include "game/data/config/account_records.h"
#include "game/data/config/rls_dbg.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/map/feature_data_manager.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/online/account_requests.h"
#include "game/online/telemetry/log_event_helper_extend.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

using Code = AI_LEARNING_REQUEST_CODE;

constexpr char TAG[] = "[玩家数据同步]";
// Compared with the code of a forwarded token answer; the two values below go out as the
// `fbstatus` of a login request.
constexpr int kForwardingFailed = -1;
constexpr int kUnbound = 0;
constexpr int kBound = 1;

// Nothing for an answer that is unreadable or reports an error.
std::optional<PSyncAllDataRsp> ReadSyncAnswer(const std::string& payload) {
  PSyncAllDataRsp answer;
  if (!answer.ParseFromString(payload) || answer.error_code() != 0) return std::nullopt;
  return answer;
}

// The id lives in two places that have to agree: CanPush() reads GlobalInfo, while
// OnGameAssitOpen() reads the cache to choose between registration and login. With only the cache
// set, pushes would go on being dropped in this session.
void SetUserId(int userId) {
  GlobalInfo::Instance().UserId = userId;
  UserCacheMgr::Instance().SetUserId(userId);
}

// The token goes into an HTTP header, where a line break would let the server add headers of its own.
bool TakeAccessToken(const std::string& token) {
  // Either character alone is enough for a refusal, and the token held before then stays in place.
  if (token.find_first_of("\r\n") != std::string::npos) {
    Log::Warning("{} Refused an access token that holds a line break", TAG);
    return false;
  }
  GlobalInfo::Instance().AccessToken = token;
  return true;
}

void SendConnectServerToDataCenter() {
  LogEventHelperExtend::SendStartAppToDataCenter({{"enter_splash", "enter_splash"}});
}

// The scene change comes last, so the lobby is asked for only after the levels of the answer have
// been handed over.
void RestoreMapProgress(const PSyncChangesGameLevelRsp& levels) {
  GameMapDataManager::Instance().ServerToClientData(levels);
  GameMapDataManager::Instance().CleanTempData();
  FeatureDataManager::Instance().SetActivityLockOneDay();
  GoToScene::ToLobbyLevelScene({});
}

}  // namespace

void PlayerUserDataSync::OnFirstFrame() {
  ListenToChanges();
  // A missing setting reads as 0, which leaves the client null. The listeners above are in place
  // even then, and the null check ahead of each request stops them from sending.
  if (ClientConfigMgr::Instance().GetIntValueWithKey("isSyncData", 0) == 1) syncClient_ = AILearningClient::Instance();
  if (syncClient_) ListenToAnswers();
  // Copies the stored id so that CanPush() can succeed for a known player before an answer has
  // arrived.
  GlobalInfo::Instance().UserId = static_cast<int>(UserCacheMgr::Instance().UserId());
}

void PlayerUserDataSync::ListenToChanges() {
  ZtEventCenter& events = ZtEventCenter::Instance();
  // The level id is ignored because what SyncDataToServer() returns is sent as a whole, after a
  // win and after a loss alike.
  for (const ZtEventType levelEnd :
       {ZtEventType::E_NOTIFY_FINISHED_GAME_LEVEL, ZtEventType::E_NOTIFY_FAIL_GAME_LEVEL}) {
    events.AddListener(levelEnd, this, [this](int /*levelId*/) { OnGameLevelDataChange(); });
  }
  events.AddListener(ZtBaseEventType::E_NOTIFY_PURCHASE_SUCCEED, this, &PlayerUserDataSync::OnPurchaseSucceed);
  events.AddListener(ZtEventType::E_NOTIFY_ASSET_UPDATE, this, &PlayerUserDataSync::OnAssetUpdate);
  events.AddListener(ZtEventType::E_NOTIFY_PET_DATA_UPDATE, this, &PlayerUserDataSync::OnPetDataUpdate);
  events.AddListener(ZtEventType::E_NETWORK_GAME_ASSIST_OPEN, this, &PlayerUserDataSync::OnGameAssitOpen);
}

void PlayerUserDataSync::ListenToAnswers() {
  // Needs a client; OnFirstFrame() calls this method only when there is one.
  const auto route = [this](std::uint32_t messageNo, auto method) {
    syncClient_->RegisteNetworkMessageHandler(messageNo, this, method);
  };
  route(Code::GR_HTTP_FORWARD_LOGIN_REGISTER, &PlayerUserDataSync::OnPlayerLoginRegisterResp);
  route(Code::GR_HTTP_FORWARD_GET_ACCESSTOKEN, &PlayerUserDataSync::OnGetAccessTokenResp);
  route(Code::GR_SYNC_PLAYER_LOGIN, &PlayerUserDataSync::OnPlayerLoginResp);
  route(Code::GR_SYNC_PLAYER_PROPS, &PlayerUserDataSync::OnGetPlayerPropResp);
  // Levels and pets share a handler, because both answers are a PSyncAllDataRsp whose filled parts
  // decide what gets applied.
  route(Code::GR_SYNC_PLAYER_GAMELEVEL_DATA, &PlayerUserDataSync::OnLevelsOrPetsResp);
  route(Code::GR_SYNC_PLAYER_PETS, &PlayerUserDataSync::OnLevelsOrPetsResp);
}

void PlayerUserDataSync::OnGameAssitOpen() {
  const std::int64_t userId = UserCacheMgr::Instance().UserId();
  Log::Debug("{} The link is open; the stored user id is {}", TAG, userId);
  // Without an id only the registration goes out; the login follows from its answer.
  if (userId <= 0) return SendLoginRegisterReq();
  SendLoginToWebServer();
  SendPlayerLoginTime();
}

void PlayerUserDataSync::SendLoginRegisterReq() {
  const GlobalInfo& info = GlobalInfo::Instance();
  // An id above 0 means that there is an account already, so a reopened link does not ask for a
  // second one.
  if (!syncClient_ || info.Deviceid().empty() || info.UserId > 0) return;
  syncClient_->SendRequest(AccountRequests::Registration(), Code::GR_HTTP_FORWARD_LOGIN_REGISTER);
}

void PlayerUserDataSync::OnPlayerLoginRegisterResp(const std::string& payload) {
  HttpForwardResp answer;
  if (!answer.ParseFromString(payload)) return;
  // Text that does not parse falls back to a default record, so the outcome is still logged before
  // the id is checked.
  const auto account = TryFromJson<GameLogonRegisterData>(answer.data()).value_or(GameLogonRegisterData{}).Data;
  Log::Debug("{} Registration answered with code {} and user id {}", TAG, answer.code(), account.UserId);
  if (account.UserId <= 0) return;
  // Has to precede SendPlayerLoginTime(), which sends nothing until the id in GlobalInfo is above
  // 0.
  SetUserId(account.UserId);
  TakeAccessToken(account.AccessToken);
  UserCacheMgr::Instance().SetRegisterTime(account.TimeStamp);
  SendConnectServerToDataCenter();
  SendPlayerLoginTime();
}

void PlayerUserDataSync::SendLoginToWebServer() {
  const std::string url = RlsDbg::AccountURL();
  if (!syncClient_ || GlobalInfo::Instance().Deviceid().empty() || url.empty()) return;
  syncClient_->SendRequest(AccountRequests::AccessToken(url), Code::GR_HTTP_FORWARD_GET_ACCESSTOKEN);
}

void PlayerUserDataSync::OnGetAccessTokenResp(const std::string& payload) {
  HttpForwardResp answer;
  if (!answer.ParseFromString(payload)) return;
  Log::Debug("{} The token request answered with code {}", TAG, answer.code());
  if (answer.code() == kForwardingFailed || answer.data().empty()) return;
  const auto account = TryFromJson<GameLogonRegisterData>(answer.data());
  // The parser's own message is not logged, because it may quote the token.
  if (!account) return Log::Error("{} The answer to the token request is not an account record", TAG);
  const std::string& token = account->Data.AccessToken;
  // An empty token leaves the current one alone, and the data-center record is sent only for a
  // token that was taken.
  if (!token.empty() && TakeAccessToken(token)) SendConnectServerToDataCenter();
}

void PlayerUserDataSync::SendPlayerLoginTime() {
  if (!CanPush()) return;
  PLoginReq login = AccountRequests::Login();
  login.set_otherdata(UserCacheMgr::Instance().OtherData());
  syncClient_->SendRequest(login, Code::GR_SYNC_PLAYER_LOGIN);
}

void PlayerUserDataSync::OnPlayerLoginResp(const std::string& payload) {
  const auto answer = ReadSyncAnswer(payload);
  // An answer that names no account would wipe the stored ids.
  if (!answer || answer->userid() <= 0) return;
  SetUserId(answer->userid());
  UserCacheMgr::Instance().SetUserFbId(answer->fbid());
  UserCacheMgr::Instance().SetUserFbStatus(answer->fbstatus());
  // False means that the answer held no level records, so the device's own progress is sent up
  // instead.
  if (!SyncServerGameLevelToClient(*answer)) OnGameLevelDataChange();
}

void PlayerUserDataSync::OnFacebookBindSuccess(const std::string& socialId) {
  if (!socialId.empty()) SendSocialStatus(kBound);
}

void PlayerUserDataSync::OnFacebookUnBindSuccess() {
  if (!UserCacheMgr::Instance().UserFbId().empty()) SendSocialStatus(kUnbound);
}

// Uses the login's message number, so an answer under it is handled by OnPlayerLoginResp() and can
// replace local progress just as after a login.
void PlayerUserDataSync::SendSocialStatus(int status) {
  if (!CanPush()) return;
  PLoginReq login = AccountRequests::Login();
  login.set_fbstatus(status);
  syncClient_->SendRequest(login, Code::GR_SYNC_PLAYER_LOGIN);
}

// A change that comes while this is false is not queued. Levels can still go up later through
// OnPlayerLoginResp().
bool PlayerUserDataSync::CanPush() const { return syncClient_ && GlobalInfo::Instance().UserId > 0; }

void PlayerUserDataSync::OnGameLevelDataChange() {
  if (!CanPush()) return;
  syncClient_->SendRequest(GameMapDataManager::Instance().SyncDataToServer(), Code::GR_SYNC_PLAYER_GAMELEVEL_DATA);
}

void PlayerUserDataSync::OnAssetUpdate() {
  if (!CanPush()) return;
  // No request goes out when the manager returns nothing; the same holds for the pets below.
  if (const auto props = UserAssetMgr::Instance().SyncDataToServer())
    syncClient_->SendRequest(*props, Code::GR_SYNC_PLAYER_PROPS);
}

void PlayerUserDataSync::OnPetDataUpdate() {
  if (!CanPush()) return;
  if (const auto pets = PetDataManager::Instance().SyncDataToServer())
    syncClient_->SendRequest(*pets, Code::GR_SYNC_PLAYER_PETS);
}

void PlayerUserDataSync::OnPurchaseSucceed(const std::string& productId) {
  // An id of nothing but blanks is dropped; any other is sent as received, not trimmed.
  if (!CanPush() || Trim(productId).empty()) return;
  PSyncPayments payment;
  payment.set_userid(GlobalInfo::Instance().UserId);
  payment.set_iapid(productId);
  syncClient_->SendRequest(payment, Code::GR_SYNC_PLAYER_PAYMENT_DATA);
}

void PlayerUserDataSync::OnGetPlayerPropResp(const std::string& payload) {
  if (const auto answer = ReadSyncAnswer(payload)) SyncServerGameLevelToClient(*answer);
}

void PlayerUserDataSync::OnLevelsOrPetsResp(const std::string& payload) {
  if (const auto answer = ReadSyncAnswer(payload); answer && answer->userid() > 0) SyncServerGameLevelToClient(*answer);
}

bool PlayerUserDataSync::SyncServerGameLevelToClient(const PSyncAllDataRsp& answer) {
  UserCacheMgr& cache = UserCacheMgr::Instance();
  // Empty lists are skipped, so an answer that carries one kind of data leaves the other kinds as
  // they are. Goods and pets come before the levels, because restored levels end the method and
  // lead to the lobby.
  if (!answer.props().props().empty()) UserAssetMgr::Instance().ServerToClientData(answer.props());
  if (!answer.pets().pets().empty()) PetDataManager::Instance().ServerToClientData(answer.pets());
  cache.UpdateOtherData(answer.otherdata());
  if (!answer.gamelevels().gamelevels().empty()) {
    RestoreMapProgress(answer.gamelevels());
    return true;
  }
  // Without full records the answer may still list level ids. The span views the answer's own
  // storage and must not outlive it.
  if (const auto& taken = answer.gamelevelids(); !taken.empty()) {
    GameMapDataManager::Instance().ServerToClientData(std::span(taken.data(), taken.size()));
  }
  // Play goes on after the last finished level: 7 finished gives level 8. With full records this
  // line is not reached.
  cache.SetLevelId(cache.GetLastFinishedLevel() + 1);
  return false;
}

}  // namespace ZtGame
