#pragma once

#include "framework/ui/dialogs/popup_base.h"
#include "game/prelude.h"

namespace ZtGame {

class TileItemManager;

// The free revive of the first levels: a speech bubble over the full bar, and any tap revives.
class DialogGameRevive final : public Popup4Base {
 private:
  void OnCreate() override;
  void OnClick();
  // `funnelStep` is reported on the first two levels only, `outcome` on all.
  void Report(std::string_view funnelStep, std::string_view outcome) const;

  Ref<TileItemManager> itemManager;
  Ref<Node> slotBar_;
  Ref<Node> tra_talk;
  bool bool_isCanClick = false;
};

}  // namespace ZtGame
