#pragma once

#include <string>

#include "framework/ui/dialogs/framed_popups.h"
#include "game/prelude.h"

namespace ZtGame {

struct EnterChallengeGameWinData {
  // The sprite of the won level's picture; empty keeps the template's.
  std::string ImageName;
};

// Shows the picture of a won challenge level. It never closes itself: the wait ends when its button is pressed, and
// the opener clears it away.
class DialogChallengeGameWin : public Popup3Base {
 public:
  using PopupData = EnterChallengeGameWinData;

  // Adds to the template's own order.
  void SetSortingOrder(int order) override;
  void Open(bool /*reOpen*/) override {}
  // It stays in view, since nothing would bring it back.
  void HideDialogContentBecauseCover() override {}
  Task<IDialogResult> WaitOpen() override;
  void OnCloseClick() override { IsAnimationOver = true; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void InitDialogEffect() override;

  bool IsAnimationOver = false;
};

}  // namespace ZtGame
