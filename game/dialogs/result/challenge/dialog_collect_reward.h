#pragma once

#include <span>
#include <vector>

#include "framework/ui/dialogs/popup_base.h"
#include "game/data/config/reward_config.h"
#include "game/dialogs/result/dialog_game_save_fish_win.h"
#include "game/prelude.h"

namespace ZtGame {

class CollectRewardItem;
class GameWindow;
class LoopScrollAnimation;
class PropAdReward;

// The first weight is that of doubling, the next that of tripling, and so on. Without any weight the answer is 2.
int DrawRewardMultiplier(std::span<const int> weights);

// Grants the rewards of a filled gold bar and offers to multiply them for an ad. It needs a running level.
class DialogCollectReward : public Popup4Base {
 public:
  using PopupData = DialogGameSaveFishWinData;

  void SetPopupData(const IPopupData& data) override;
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

 private:
  void OnCreate() override;
  void ShowRewards();
  void ShowButtons();
  void RollMultiplier();
  void OnClaimByAd();
  void MultiplyRewards();
  void MoveToProp();

  std::vector<RewardItemCfg> rewardData;
  std::vector<Ref<CollectRewardItem>> allCollect;
  int getRewardTimes = 2;
  Ref<GameWindow> window_;
  Ref<PropAdReward> claimAdReward;
  Ref<LoopScrollAnimation> loopScrollAnimation;
  Ref<Node> tra_BtnPar;
  Ref<Node> object_SheildClick;
};

}  // namespace ZtGame
