#pragma once

#include "framework/ui/dialogs/framed_popups.h"
#include "game/data/activities/activity_view_data.h"
#include "game/prelude.h"

namespace ZtGame {

class DailyGiftRow;

// The day's row of gifts, claimed one after the other: directly, or multiplied by an ad. It only shows and asks; the
// activity data grants the gifts.
class DialogDialyBonusActivity : public Popup3Base {
 public:
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

 private:
  void OnFirstFrame() override;
  void OnUpdateUIFromData() { OnUpdateUIData(false); }
  void OnUpdateUIData(bool isMoveItem);
  void ShowCoolDown(bool isOver);
  void ShowButtons(bool canClaim);
  void ShowAdButton(Node& button, int multiplier, bool canClaim);

  void TouchClaimWhenInCoolDown();
  void OnClaimRewardDirectly();
  void OnRewardAdCallBack();
  bool BeginClaim();
  Task<> ShowClaim(std::vector<RewardItemCfg> rewards);

  Ref<DailyGiftRow> row_;
  DailyBonusUIData bonus_;
  // The next gift at the last redraw, counted from 0.
  int currentGiftId_ = 0;
  // From a claim until the redraw, which alone knows whether the gift after it is due.
  bool isClaiming_ = false;
};

}  // namespace ZtGame
