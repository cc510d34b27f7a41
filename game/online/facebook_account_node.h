#pragma once

#include "engine/scene/component.h"
#include "platform/social/social_service.h"

namespace ZtGame {

// Logs the player in to the social network or out of it when a dialog asks, and announces the outcome.
class FacebookAccountNode : public engine::Component {
 public:
  void Login();
  // The save keeps the social id and status.
  void Logout();

 protected:
  void OnCreate() override;

 private:
  void OnLoginResult(const platform::SocialService::LoginResult& result);
};

}  // namespace ZtGame
