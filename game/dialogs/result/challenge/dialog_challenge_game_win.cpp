/*
 * Shows the win picture until the confirm button sets IsAnimationOver, which WaitOpen polls. The
 * base's OnCreate is not called, so the button, canvas sorting and effect are set up here.
 */
#include "game/dialogs/result/challenge/dialog_challenge_game_win.h"

#include "engine/task/wait.h"
#include "framework/audio/game_audio_manager.h"
#include "game/dialogs/components/popup_no_in_out_effect.h"

namespace ZtGame {

void DialogChallengeGameWin::OnCreate() {
  GetNode().At("btnConfirm").GetOrAdd<ZtCustomButton>().onClick.Connect(this, &DialogChallengeGameWin::OnCloseClick);
  OverrideCanvasSorting();
  InitDialogEffect();
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::game_win);
}

void DialogChallengeGameWin::InitDialogEffect() { UseEffect(GetNode().GetOrAdd<PopupNoInOutEffect>()); }

void DialogChallengeGameWin::OnFirstFrame() {
  const auto* win = Data.Find<EnterChallengeGameWinData>();
  if (!win || win->ImageName.empty()) return;
  GetNode().At<Image>("Challenge_SettlementPictur_Bg/Week_1001").SetSprite(win->ImageName);
}

void DialogChallengeGameWin::SetSortingOrder(int order) {
  auto& canvas = GetNode().Require<Canvas>();
  // The order is added to the current one: 10 with 100 gives 110, and a second call would add
  // again.
  canvas.SetSortingOrder(canvas.SortingOrder() + order);
}

Task<IDialogResult> DialogChallengeGameWin::WaitOpen() {
  // The flag is never reset, so a later wait on the same dialog ends at once.
  co_await WaitUntil([this] { return IsAnimationOver; });
  co_return IDialogResult{};
}

}  // namespace ZtGame
