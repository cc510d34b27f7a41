/*
 * Wires the two buttons of the brain-test popup, each of which leads through Answer to a result
 * and the closing of the dialog.
 */
#include "game/play/guides/dialog_brain_test_guide.h"

#include "framework/ui/components/zt_custom_button.h"

namespace ZtGame {

void DialogBrainTestGuide::OnCreate() {
  Popup4Base::OnCreate();
  const Node& dialog = GetNode().At("Canvas/Dialog");
  dialog.At("SingleButton").GetOrAdd<ZtCustomButton>().onClick.Connect(this, &DialogBrainTestGuide::OnClick);
  dialog.At("closeBtn").GetOrAdd<ZtCustomButton>().onClick.Connect(this, &DialogBrainTestGuide::OnCloseClick);
}

void DialogBrainTestGuide::Answer(int actionType) {
  // Stored before closing, so that the result is in place when the wait ends.
  SetResult(Result{.ActionType = actionType});
  Close();
}

}  // namespace ZtGame
