#pragma once

#include "framework/ui/dialogs/popup_base.h"
#include "game/dialogs/result/dialog_game_fail_again.h"

namespace ZtGame {

// After a lost brain-training game: back to the lobby, once more, or on to the next map level without it.
class DialogBrainTrainGameFail : public Popup4Base {
 public:
  using PopupData = EnterGameFailData;

 private:
  void OnCreate() override;
  void OnLeftClick();
  void OnRightClick();
  void OnGiveUpClick();
};

}  // namespace ZtGame
