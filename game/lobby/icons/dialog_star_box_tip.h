#pragma once

#include "framework/ui/dialogs/popup_base.h"
#include "game/prelude.h"

namespace ZtGame {

// Explains the star chest. A tap closes it, but not in its first second.
class DialogStarBoxTip : public Popup4Base {
 public:
  DialogStarBoxTip() { SetBackGroundSupportClose(false); }

  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

 private:
  void OnOpenStart(bool reOpen) override;

  bool isCanClick_ = false;
};

}  // namespace ZtGame
