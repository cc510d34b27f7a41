/*
 * Offers the lobby and, if another level follows, one of two next buttons. Both handlers start the
 * change of level or scene before they close the dialog.
 */
#include "game/lobby/brain/dialog_brain_train_game_win.h"

#include "engine/ui/button.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/play/brain/brain_level.h"

namespace ZtGame {

void DialogBrainTrainGameWin::OnFirstFrame() {
  const Node& buttons = GetNode().At("Canvas/Dialog/ButtonRoot");
  buttons.At<Button>("GoToMap").onClick.Connect(this, &DialogBrainTrainGameWin::OnGotoMapClick);
  // Without a next level neither next button is switched on or connected, which leaves the lobby.
  if (!BrainLevel::HasNextLevel()) return;

  const bool isHard = GameMapDataManager::Instance().GetNextGameLevelData().IsSolid;
  Node& next = buttons.At(isHard ? "NextButtonHard" : "NextButton");
  next.SetActive(true);
  next.Require<Button>().onClick.Connect(this, &DialogBrainTrainGameWin::OnNextClick);
}

void DialogBrainTrainGameWin::OnGotoMapClick() {
  BrainLevel::GoToLobby();
  Close();
}

void DialogBrainTrainGameWin::OnNextClick() {
  BrainLevel::GoToNextLevel();
  Close();
}

}  // namespace ZtGame
