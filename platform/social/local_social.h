#pragma once

#include <filesystem>

#include "engine/core/lifetime.h"
#include "engine/task/task.h"
#include "platform/reporting/json_lines_file.h"
#include "platform/social/social_service.h"

namespace platform {

// The desktop stand-in: a login on this machine that contacts no network. The deploy setting "social.login_outcome"
// ("succeed", "fail" or "cancel") decides how a login ends. App events go to "social.jsonl" in `folder`.
class LocalSocial : public SocialService, public engine::Object {
 public:
  static constexpr std::string_view kUserId = "local-player";

  explicit LocalSocial(const std::filesystem::path& folder) : events_(folder / "social.jsonl") {}

  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { LogAppEvent("activate_app"); }
  void LogAppEvent(std::string_view name) override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const LoginResult&)> done) override;
  void LogOut() override { loggedIn_ = false; }
  bool IsLoggedIn() const override { return loggedIn_; }

 private:
  engine::Task<> AnswerNextFrame(std::function<void(const LoginResult&)> done);

  JsonLinesFile events_;
  bool initialized_ = false;
  bool loggedIn_ = false;
};

}  // namespace platform
