/*
 * Offers a challenge level and tells the waiting opener what the player chose. Either handler
 * closes the dialog and then sets CloseReason, which WaitOpen polls.
 */
#include "game/dialogs/result/challenge/dialog_promot_to_play_challenge.h"

#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "game/dialogs/result/challenge/challenge_entry.h"

namespace ZtGame {

void DialogPromotToPlayChallenge::OnFirstFrame() {
  auto& play = content_->At("button").GetOrAdd<ZtCustomButton>();
  play.onClick.Connect(this, &DialogPromotToPlayChallenge::OnEnterChallenge);
}

void DialogPromotToPlayChallenge::SetPopupData(const IPopupData& data) {
  Popup3Base::SetPopupData(data);
  const auto& offer = data.As<PromotToPlayChallengeData>();
  content_->At<Text>("TimeBG/Time").SetText(offer.EndDate);
  // An empty sprite name keeps the template's picture.
  if (offer.PromotedSpecialElement.empty()) return;
  content_->At<Image>("Image/spiecal").SetSprite(offer.PromotedSpecialElement);
}

void DialogPromotToPlayChallenge::OnCloseClick() {
  if (IsClosing()) return;
  Popup3Base::OnCloseClick();
  dialogResult.CloseReason = Result::kClosed;
}

void DialogPromotToPlayChallenge::OnEnterChallenge() {
  // Once the dialog is closing, a further tap can neither start the level twice nor change the
  // answer.
  if (IsClosing()) return;
  Close();
  EnterChallengeLevel(Data.As<PromotToPlayChallengeData>().LevelId, EnumEntryChallengeGameLevel::FreeToPlay);
  dialogResult.CloseReason = Result::kEnteredChallenge;
}

Task<IDialogResult> DialogPromotToPlayChallenge::WaitOpen() {
  // Clearing the result keeps an answer from an earlier opening from ending this wait at once.
  dialogResult = {};
  co_await WaitUntil([this] { return dialogResult.CloseReason != Result::kOpen; });
  co_return dialogResult;
}

}  // namespace ZtGame
