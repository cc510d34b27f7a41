/*
 * Titles the dialog and plays the fail sound, then leaves for the lobby or restarts the level;
 * both handlers start that move before they close.
 */
#include "game/dialogs/result/dialog_game_fail_again.h"

#include "framework/audio/game_audio_manager.h"

namespace ZtGame {

void DialogGameFailAgain::InitPage() {
  DialogGameResultBase::InitPage();
  SetTitle("game_fail");
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::game_fail);
}

void DialogGameFailAgain::OnLeftClick() {
  GoToLobby(Data.As<EnterGameFailData>().TileType);
  Close();
}

void DialogGameFailAgain::OnRightClick() {
  Retry();
  Close();
}

}  // namespace ZtGame
