/*
 * Binds the toast animation when the node is created and subscribes to the tip events on the first
 * frame, so no event arrives while the animation is unset.
 */
#include "game/dialogs/tips/toast_behaviour.h"

#include "framework/events/zt_event_center.h"
#include "game/data/zt_event_type.h"

namespace ZtGame {

void ToastBehaviour::OnCreate() {
  GetNode().At<Text>("Canvas/TipBg/TmpTip").SetEnabled(true);
  textTipAnimation_ = GetNode().At("Canvas/TipBg").GetOrAdd<TextTipAnimation>();
}

void ToastBehaviour::OnFirstFrame() {
  for (const auto event : {ZtEventType::E_NOTIFY_TIP, ZtEventType::E_NOTIFY_TIP_KEY}) {
    ZtEventCenter::Instance().AddListener(event, this, &ToastBehaviour::ShowTip);
  }
}

}  // namespace ZtGame
