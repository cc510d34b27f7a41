#pragma once

#include "framework/ui/dialogs/framed_popups.h"
#include "game/data/activities/activity_view_data.h"
#include "game/prelude.h"

namespace ZtGame {

// Three daily save-the-fish tasks, and the week's bar of hearts with its chests. It draws a snapshot and changes the
// activity only by posting a claim.
class DialogSaveFishWeekActivity : public Popup3Base {
 public:
  using PopupData = SaveFishUIData;

  bool BackGroundSupportClose() const override { return false; }
  void SetPopupData(const IPopupData& data) override;
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTeardown() override;

  void OnUpdateUIData(const SaveFishUIData& data, bool playProgressAnimation);
  Node& TaskNode(int task) const;
  Task<> Claim(int task);
  Task<> ShowRewards(int task);
  void OpenBigChest();

  SaveFishUIData shown_;
};

}  // namespace ZtGame
