#pragma once

#include <vector>

#include "framework/ui/dialogs/framed_popups.h"
#include "game/data/config/reward_config.h"
#include "game/prelude.h"

namespace ZtGame {

struct GiveUserRewardsData {
  std::vector<RewardItemCfg> RewardItemCfgs;
};

// Shows up to three rewards that are granted already, and flies them to the play button when they are claimed.
class DialogGiveUserRewards : public Popup3Base {
 public:
  using PopupData = GiveUserRewardsData;

  void SetPopupData(const IPopupData& data) override;
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

 private:
  void OnFirstFrame() override;
  void Claim();

  std::vector<Ref<Node>> filledPlaces_;
};

}  // namespace ZtGame
