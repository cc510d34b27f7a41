#pragma once

#include <optional>
#include <vector>

#include "framework/ui/dialogs/framed_popups.h"
#include "game/data/config/reward_config.h"
#include "game/prelude.h"

namespace ZtGame {

struct EnterFacebookLoginData {
  std::optional<std::vector<RewardItemCfg>> Rewards;
};

// Invites the player to log in with the social network, and shows up to three rewards that are promised for it.
class PromoteFacebookLoginActivity : public Popup3Base {
 public:
  using PopupData = EnterFacebookLoginData;

  void SetPopupData(const IPopupData& data) override;

 private:
  void OnFirstFrame() override;
  Task<> OnLoginSuccess(std::vector<RewardItemCfg> rewards);
};

// Its retry button only closes it.
class FacebookLoginFail : public Popup3Base {
  void OnFirstFrame() override;
};

class FacebookLoginSuccess : public Popup3Base {
  void OnFirstFrame() override;
};

}  // namespace ZtGame
