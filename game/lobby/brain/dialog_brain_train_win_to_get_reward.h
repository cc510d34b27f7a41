#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/ui/dialogs/popup_base.h"
#include "game/data/config/reward_config.h"
#include "game/prelude.h"

namespace ZtGame {

// Hears the end of its node's opening clip.
class AnimationOverShowProps : public Component {
 public:
  Action OnAnimationOverCallBack;

  void OnAnimationOver();
  void Describe(Fields& fields) override;
};

// After the first win of a brain-training level: the player turns one of three cards, and an ad earns the other two.
class DialogBrainTrainWinToGetReward : public Popup4Base {
 public:
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }
  // Closes, and opens the win dialog itself.
  void GotoNextSuccessDialog();

 private:
  void OnCreate() override;
  void OnAppFocus(bool focused) override;
  void InitCards();
  void InitButtonBar();

  Task<> OnTimeShowPropNodeAppearAnimation();
  void OnPlayerPropNodeClick(Node& card);
  void OnShowNextBtn() { buttonBar_->SetActive(true); }
  // Shows the bar with nothing on it but, if asked for, the free exit.
  void ShowBareBar(bool withExit);

  void OnWatchAdBtnClick();
  Task<> OnAdCloseAction(bool earned);
  Task<> FlyCardsAway();
  void OnFreeExitClick();
  void OnRetryBtnClick();

  Ref<Node> content_;
  Ref<Node> buttonBar_;
  std::vector<Ref<Node>> cards_;
  std::vector<Ref<Node>> propNodeListUnTaken_;
  std::vector<RewardItemCfg> rewardsToBeenTaken_;
  Tween delayTweenToShowNextBtn_;
  bool isSeeTheseReward_ = false;
};

}  // namespace ZtGame
