#pragma once

#include <string>

#include "framework/ui/dialogs/framed_popups.h"
#include "game/prelude.h"

namespace ZtGame {

struct PromotToPlayChallengeData {
  // Shown as it is.
  std::string EndDate;
  // A sprite.
  std::string PromotedSpecialElement;
  std::string LevelId;
};

struct PromotToPlayChallengeResult {
  enum Reason { kOpen, kClosed, kEnteredChallenge };

  int CloseReason = kOpen;
};

// Invites the player from the lobby to this week's next fragment, and starts it.
class DialogPromotToPlayChallenge : public Popup3Base {
 public:
  using PopupData = PromotToPlayChallengeData;
  using Result = PromotToPlayChallengeResult;

  void SetPopupData(const IPopupData& data) override;
  // Ends as soon as the player has chosen.
  Task<IDialogResult> WaitOpen() override;
  void OnCloseClick() override;

 private:
  void OnFirstFrame() override;
  void OnEnterChallenge();

  PromotToPlayChallengeResult dialogResult;
};

}  // namespace ZtGame
