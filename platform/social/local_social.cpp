#include "platform/social/local_social.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "platform/deploy_settings.h"

namespace platform {
namespace {

SocialService::LoginResult ResultFor(std::string_view outcome) {
  if (outcome == "succeed") return {.userId = std::string(LocalSocial::kUserId)};
  if (outcome == "cancel") return {.cancelled = true};
  if (outcome != "fail")
    engine::Log::Warning("social.login_outcome must be succeed, fail or cancel, not \"{}\"", outcome);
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
  engine::Log::Info("Social login is local to this machine; no network is contacted");
  AnswerNextFrame(std::move(done)).Forget();
}

engine::Task<> LocalSocial::AnswerNextFrame(std::function<void(const LoginResult&)> done) {
  co_await engine::NextFrame();
  const LoginResult result = ResultFor(Deploy().Text("social.login_outcome"));
  loggedIn_ = !result.userId.empty();
  done(result);
}

}  // namespace platform
