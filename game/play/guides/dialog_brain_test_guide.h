/*
 * Declares a popup that can be awaited and whose result tells a confirming tap from a dismissal.
 */
#pragma once

#include "framework/ui/dialogs/popup_base.h"
#include "game/prelude.h"

namespace ZtGame {

struct DialogBrainGuideResultData {
  static constexpr int kClosed = 1;
  static constexpr int kConfirmed = 2;

  // The default of 0 equals neither constant, so it means that no button has answered.
  int ActionType = 0;
};

// Explains the brain-training mode.
class DialogBrainTestGuide : public Popup4Base {
 public:
  using Result = DialogBrainGuideResultData;

  Task<IDialogResult> WaitOpen() override { return WaitUntilGone(); }
  void OnClick() { Answer(Result::kConfirmed); }
  void OnCloseClick() override { Answer(Result::kClosed); }

 private:
  void OnCreate() override;
  void Answer(int actionType);
};

}  // namespace ZtGame
