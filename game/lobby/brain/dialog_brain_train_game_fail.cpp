/*
 * Wires up the dialog for a lost brain-training level and plays the failure sound. Each button's
 * handler first starts its way out, be it the lobby, a restart event or the next level, and then
 * closes the dialog. Giving up also logs the skip and stores the level as finished.
 */
#include "game/lobby/brain/dialog_brain_train_game_fail.h"

#include <fmt/format.h>

#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/ui/components/zt_custom_button.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/online/telemetry/game_burying_point_manager.h"
#include "game/play/brain/brain_level.h"

namespace ZtGame {

void DialogBrainTrainGameFail::OnCreate() {
  Popup4Base::OnCreate();
  const Node& dialog = GetNode().At("Canvas/Dialog");
  dialog.At<Button>("LeftButton").onClick.Connect(this, &DialogBrainTrainGameFail::OnLeftClick);
  dialog.At<Button>("RightButton").onClick.Connect(this, &DialogBrainTrainGameFail::OnRightClick);
  dialog.At<Button>("GiveupTip").onClick.Connect(this, &DialogBrainTrainGameFail::OnGiveUpClick);
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::game_fail);
}

void DialogBrainTrainGameFail::OnLeftClick() {
  BrainLevel::GoToLobby();
  Close();
}

void DialogBrainTrainGameFail::OnRightClick() {
  // Set before the event goes out, so that the reason is in place for whatever handles the
  // restart.
  GameBuryingPointManager::Instance().SetGameEnterReason(EnumEntryGameLevel::RetryBtnOnFailDialog);
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_GAME_RESTART);
  Close();
}

void DialogBrainTrainGameFail::OnGiveUpClick() {
  LogEventHelper::LogEvent(fmt::format("brain_level{}_skip", BrainLevel::Id()));
  UserCacheMgr::Instance().SetBrainTrainLevelStatus(BrainLevel::Id(), PLAYING_FINISHED);
  // Only the telemetry depends on a next level, whose data it reads; GoToNextLevel is called
  // either way.
  if (BrainLevel::HasNextLevel()) {
    GameBuryingPointManager::Instance().FBLevelWinClick(GameMapDataManager::Instance().GetNextGameLevelData().LevelId);
  }
  BrainLevel::GoToNextLevel();
  Close();
}

}  // namespace ZtGame
