#pragma once

#include "game/dialogs/result/dialog_game_result_base.h"

namespace ZtGame {

class PropAdReward;

// The first fail of a run. It offers a revive, and warns once that giving up ends the streak of stars.
class DialogGameFail final : public DialogGameResultBase {
 private:
  void InitializeUI() override;
  void InitPage() override;
  void OnLeftClick() override;
  void OnRightClick() override;
  void OnReviveClick();

  void HandleStar();
  void HandleStarAni();
  // Reports the press and answers whether the player may give up, which takes a second press after the warning.
  bool ConfirmGivingUp(std::string_view reason);
  void EndStarStreak() const;

  bool NeedsAd() const { return sceneData->ExtraData && sceneData->ExtraData->PlayAdWhenRevive; }
  void ShowAD();
  void ShowAdCallback(bool success);
  void Revive();
  void LogAction(std::string_view reason) const;

  Ref<PropAdReward> propAdReward;
  Ref<Node> smallbgRoot;
  Ref<Node> starTipsRoot;
  // The warning is still to be shown; it has been shown.
  bool bool_needPalyAni = false;
  bool isInLoseStarTip = false;
};

}  // namespace ZtGame
