/*
 * Ties a node's visibility to the waiting events, with two events that show it and one that hides
 * it.
 */
#include "game/dialogs/tips/normal_loading.h"

#include "framework/events/zt_event_center.h"
#include "game/data/event_payloads.h"
#include "game/data/zt_event_type.h"

namespace ZtGame {

void NormalLoading::OnFirstFrame() {
  ZtEventCenter& events = ZtEventCenter::Instance();
  events.AddListener(ZtEventType::E_NOTIFY_WAITING_SHOW, this, &NormalLoading::ShowWaiting);
  events.AddListener(ZtEventType::E_NOTIFY_WAITING_SHOW_WITH_ARGS, this,
                     [this](const NotifyWaitingShowEventArgs&) { ShowWaiting(); });
  events.AddListener(ZtEventType::E_NOTIFY_WAITING_HIDDEN, this, &NormalLoading::HideWaiting);
  // Hides only after the listeners are in place, so a later event can bring the node back.
  HideWaiting();
}

}  // namespace ZtGame
