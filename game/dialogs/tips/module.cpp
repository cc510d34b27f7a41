/*
 * Makes the tip components known to templates and adds developer screens to try them. The toast
 * and the waiting screen only post events, so they show something only while a listener for them
 * exists; the arrow tips are built directly.
 */
#include "game/dialogs/tips/module.h"

#include "engine/templates/component_registry.h"
#include "framework/events/zt_event_center.h"
#include "game/app/dev_screens.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/tips/normal_loading.h"
#include "game/dialogs/tips/toast_behaviour.h"

namespace ZtGame {
namespace {

void ShowArrowTips() {
  const std::pair<EnumDirection, Vec2> tips[] = {{EnumDirection::Left, {70, 1000}},
                                                 {EnumDirection::Right, {650, 800}},
                                                 {EnumDirection::Top, {600, 700}},
                                                 {EnumDirection::Bottom, {120, 200}}};
  for (const auto& [direction, point] : tips) {
    // `SetData` places tips in world space, so the screen points are converted first. The four
    // tips cover every arrow side of the table in `SetData`.
    TextTipWithArrowDirection::SetData({direction, ScreenToWorld(point), {}, "coming_soon_des"});
  }
}

}  // namespace

void RegisterTips() {
  ComponentRegistry::Instance().Add<ToastBehaviour, NormalLoading, TextTipAnimation, TextTipFadeAnimation>();

  DevScreens& screens = DevScreens::Instance();
  screens.Add("toast",
              [] { ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_TIP, "tip_connect_net", 200.0f, 0.0f); });
  screens.Add("arrow-tips", ShowArrowTips);
  // Nothing here ends the wait; the overlay stays until the hiding event is posted.
  screens.Add("waiting", [] { ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_WAITING_SHOW); });
}

}  // namespace ZtGame
