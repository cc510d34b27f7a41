/*
 * Carries a login or logout from a game event through the social service to the save, the
 * telemetry and the player. OnCreate readies the service and subscribes to the open and quit
 * events. Login is asynchronous: OnLoginResult receives the outcome, reports it either way, and on
 * success saves the account before announcing it. Logout does its work in one call, with no result
 * to wait for.
 */
#include "game/online/facebook_account_node.h"

#include "engine/core/log.h"
#include "framework/events/zt_event_center.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/online/telemetry/log_event_helper_extend.h"
#include "game/prelude.h"

namespace ZtGame {
namespace {

using platform::SocialService;

constexpr float kToastStart = 0;
constexpr float kToastEnd = 80;
constexpr int kLinked = 1;

SocialService& Social() { return Services::Get<SocialService>(); }

void ShowToast(std::string_view key) {
  ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_TIP, key, kToastStart, kToastEnd);
}

void InitCallback() {
  // The callback is given no result, so the outcome of Init is read back from the service.
  if (Social().IsInitialized()) return Social().ActivateApp();
  Log::Debug("Failed to initialize the social-network SDK");
}

// The record has fields for the token and the raw result, which stay empty so that the token never leaves the device.
void ReportResult(const SocialService::LoginResult& result, bool loggedIn) {
  const auto text = [](bool flag) { return flag ? "True" : "False"; };
  LogEventHelperExtend::SendFacebookLoginResultToDataCenter({{"AccessToken", ""},
                                                             {"IsLoggedIn", text(loggedIn)},
                                                             {"UserId", result.userId},
                                                             {"Result", ""},
                                                             {"Error", result.error},
                                                             {"IsCancelled", text(result.cancelled)}});
  // Failed and cancelled logins are reported too, as 0.
  GameBuryingPointManager::Instance().MTFacebookLogin(loggedIn ? 1 : 0);
}

void StoreAccount(const std::string& socialId) {
  UserCacheMgr& cache = UserCacheMgr::Instance();
  // Only a first link sets the status; a save that already has a positive status or an id keeps
  // the status it has. The test has to come before SetUserFbId, which fills in the id it looks at.
  if (cache.UserFbStatus() <= 0 && cache.UserFbId().empty()) cache.SetUserFbStatus(kLinked);
  cache.SetUserFbId(socialId);
}

}  // namespace

void FacebookAccountNode::OnCreate() {
  // The service may already be initialized when this node is created. Then only the activation is
  // left, which InitCallback otherwise does after Init.
  if (Social().IsInitialized()) {
    Social().ActivateApp();
  } else {
    Social().Init(InitCallback, [](bool /*isGameShown*/) {});
  }
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_TO_OPEN_FACEBOOK, this, &FacebookAccountNode::Login);
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_TO_QUIT_FACEBOOK, this, &FacebookAccountNode::Logout);
}

void FacebookAccountNode::Login() {
  Social().LogInWithReadPermissions({"public_profile", "email"},
                                    [self = Ref<FacebookAccountNode>(this)](const auto& result) {
                                      // The answer can come after the node is gone; `self` is then
                                      // empty and the result is dropped without being stored or
                                      // reported.
                                      if (self) self->OnLoginResult(result);
                                    });
}

void FacebookAccountNode::OnLoginResult(const SocialService::LoginResult& result) {
  // Success is judged by the service's own login state; the error and the cancelled flag in the
  // result serve the report alone.
  const bool loggedIn = Social().IsLoggedIn();
  ReportResult(result, loggedIn);
  if (!loggedIn) {
    // Logins that failed with an error come through here as well as cancelled ones.
    Log::Debug("[Facebook Login] User cancelled login");
    return ShowToast("login_facebook_fail");
  }
  // The save comes before the two events, so a listener that reads the id from the cache finds the
  // new one.
  StoreAccount(result.userId);
  // The reward list is empty, so the event announces the login without naming any goods.
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FACEBOOK_LOGIN_SUCCESS, std::vector<RewardItemCfg>());
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_FACEBOOK_BIND_SUCCESS, result.userId);
  ShowToast("login_fb_success");
}

void FacebookAccountNode::Logout() {
  Social().LogOut();
  GameBuryingPointManager::Instance().MTFacebookLoginOut();
  ShowToast("logout_fb_success");
}

}  // namespace ZtGame
