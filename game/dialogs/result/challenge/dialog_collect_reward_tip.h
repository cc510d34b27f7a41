#pragma once

#include "framework/ui/dialogs/popup_base.h"
#include "game/prelude.h"

namespace ZtGame {

// Explains the gold collection. After a second, a tap anywhere closes it.
class DialogCollectRewardTip : public Popup4Base {
  void OnCreate() override;

  bool bool_isCanClick = false;
};

}  // namespace ZtGame
