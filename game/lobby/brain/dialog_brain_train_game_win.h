#pragma once

#include "framework/ui/dialogs/popup_base.h"
#include "game/prelude.h"

namespace ZtGame {

// After a won brain-training game: back to the lobby or on to the next map level.
class DialogBrainTrainGameWin : public Popup4Base {
 private:
  void OnFirstFrame() override;
  void OnGotoMapClick();
  void OnNextClick();
};

}  // namespace ZtGame
