#pragma once

#include "game/data/activities/activity_view_data.h"
#include "game/lobby/home/start_buttons.h"

namespace ZtGame {

// The root of the home scene: the play button, the settings, the challenge entry, the icons and the automatic pop-ups.
class LobbyHome : public Component {
 public:
  void InitStartGameBtnUI();
  // A click handler for activity icons; only the remove-ads offer answers.
  void OnTouchActivityNode(EnumActivityName activityName);

  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  void RegisterNodes();
  void InitActivityIcons();
  void InitRemoveAdIcon();
  void InitSettingButton();
  void InitChallengeEntry();
  void AddListeners();

  void SettingDialogRedDot();
  void PopSettingDialog();
  void OnCheckPopDialogAfterMapOK();

  StartButtons startButtons_;
  // Ends as soon as another scene is asked for, since a dialog that pops behind the saying screen would travel along.
  CancellationSource visit_;
};

}  // namespace ZtGame
