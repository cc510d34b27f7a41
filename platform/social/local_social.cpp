/*
 * Plays through a login without a network: it shows a notice, waits a frame and answers with the
 * outcome that the deploy settings name. The setting is read when the answer is made, not when the
 * login is requested.
 */
#include "platform/social/local_social.h"

#include <nlohmann/json.hpp>

#include "engine/task/wait.h"
#include "engine/text/string_table.h"
#include "platform/deploy_settings.h"
#include "platform/system_notice.h"

namespace platform {
namespace {

SocialService::LoginResult ResultFor(std::string_view outcome) {
  if (outcome == "succeed") return {.userId = std::string(LocalSocial::kUserId)};
  if (outcome == "cancel") return {.cancelled = true};
  // Any text but "succeed" and "cancel" ends here, not just "fail".
  return {.error = "The local login is set to fail"};
}

}  // namespace

void LocalSocial::Init(std::function<void()> onInitComplete, std::function<void(bool)> /*onHide*/) {
  initialized_ = true;
  onInitComplete();
}

void LocalSocial::LogAppEvent(std::string_view name) { events_.Append({{"event", name}}); }

void LocalSocial::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                           std::function<void(const LoginResult&)> done) {
  ShowSystemNotice(engine::Localize("stand_in_login_title"), engine::Localize("stand_in_login_note"));
  AnswerNextFrame(std::move(done)).Forget();
}

engine::Task<> LocalSocial::AnswerNextFrame(std::function<void(const LoginResult&)> done) {
  co_await engine::NextFrame();
  const LoginResult result = ResultFor(Deploy().Text("social.login_outcome"));
  // Set before `done`, so the callback sees the new state. A failed or cancelled try also ends an
  // earlier login.
  loggedIn_ = !result.userId.empty();
  done(result);
}

}  // namespace platform
