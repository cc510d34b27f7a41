#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The social network's login and app events. It is used, and calls back, on the main thread.
// The network's access token stays behind this interface, so that it cannot reach a record or a log.
class SocialService {
 public:
  struct LoginResult {
    std::string userId;  // Empty unless the login succeeded.
    std::string error;
    bool cancelled = false;
  };

  virtual ~SocialService() = default;

  // `onInitComplete` runs whether or not it worked. `onHide` runs when the network's screens cover or reveal the game.
  virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHide) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name) = 0;

  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const LoginResult&)> done) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
};

}  // namespace platform
