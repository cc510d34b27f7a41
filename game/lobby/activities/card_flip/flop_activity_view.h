#pragma once

#include "framework/ui/dialogs/popup_base.h"
#include "game/lobby/activities/card_flip/flop_round.h"
#include "game/lobby/activities/card_flip/flop_states.h"
#include "game/prelude.h"

namespace ZtGame {

class FlopGameNodeView;
class FlopGiftScroller;

struct ExitFlopSmallGameData {
  static constexpr int kClosed = 0;
  static constexpr int kWentToLevel = 2;

  int ExitReason = kClosed;
};

// The card-flip screen: the day's tickets, the track of gifts and the game that wins them. The activity data grants a
// gift with the round's result, so its claim here is only a show.
class FlopActivityView : public Popup4Base {
 public:
  using Result = ExitFlopSmallGameData;

  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }

 private:
  void OnFirstFrame() override { SetUp().Forget(); }
  Task<> SetUp();
  void SetUpHeader(const FanFanUIData& flop);
  void SetUpGame(const FanFanUIData& flop);

  void OnCloseView();
  void EnterNormalGameLevel();
  static EnterFlopSmallGameData GetCardsInformation();
  void OnFlopGameResult(bool gameWin);
  void ShowWonChest();
  Task<> OnGetGiftFromFlop();
  void ChangeGameStateAfterFlopOver(bool gameWin);

  void UpdateHeartUI(const FanFanUIData& flop);
  void OnGetOneMoreChange();

  Ref<FlopGameNodeView> flopGameNodeView_;
  Ref<FlopGiftScroller> flopGiftScroller_;
  Ref<Node> winNode_;
  Ref<Node> tickets_;
  FlopVisit visit_;
};

// A dialog of the activity with no behaviour of its own. Its template states the rules.
class DialogFanFanActivity : public Popup4Base {};

}  // namespace ZtGame
