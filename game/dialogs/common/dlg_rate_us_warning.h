#pragma once

#include <functional>

#include "framework/ui/dialogs/framed_popups.h"
#include "game/dialogs/notices/dialog_common_notice.h"
#include "game/prelude.h"

namespace ZtGame {

struct RateUsEnterData {
  int EnterWay = 0;  // 1 from the settings, 0 from the lobby
  // Optional; told true after the rate button and false after the later button.
  std::function<void(bool)> OnLaterAction;
  bool BackgroundSupportClose = false;
};

// Asks the player to rate the game in the store. A tap on the background never closes it.
class DlgRateUsWarning : public Popup1Base {
 public:
  using PopupData = RateUsEnterData;
  using Result = CommonNoticeResultData;

  DlgRateUsWarning() { SetBackGroundSupportClose(false); }

  void SetPopupData(const IPopupData& data) override;
  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

 private:
  void OnCreate() override;
  void OnOpenStart(bool) override {}
  void OnDestroyed(Action) override;
  void Answer(bool rate);
};

}  // namespace ZtGame
