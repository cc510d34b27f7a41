#pragma once

#include "framework/ui/dialogs/popup_effects.h"
#include "game/prelude.h"

namespace ZtGame {

// Shows and hides a dialog at once.
class PopupNoInOutEffect : public PopupEffectBase {
 public:
  void Init(Ref<Image>, Ref<Node>, Ref<CanvasGroup>) override {}
};

}  // namespace ZtGame
