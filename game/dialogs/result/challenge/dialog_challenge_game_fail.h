#pragma once

#include "game/dialogs/result/dialog_game_result_base.h"

namespace ZtGame {

class PropAdReward;

// A fail dialog for challenge levels alone, with a revive. Play uses DialogGameFail instead.
class DialogChallengeGameFail final : public DialogGameResultBase {
 private:
  void InitializeUI() override;
  void InitPage() override {}
  void OnLeftClick() override;
  void OnRightClick() override;
  void OnReviveClick();
  void ShowAD();
  void ShowAdCallback(bool success);
  void Revive();

  Ref<PropAdReward> propAdReward;
  EnterChallengeGameSceneExtraData _extraData;
};

// Its counterpart without a revive. Play uses DialogGameFailAgain instead.
class DialogChallengeGameFailAgain final : public Popup3Base {
  void OnCreate() override;
};

}  // namespace ZtGame
