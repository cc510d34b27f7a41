/*
 * Turns an activity's record into what its icon shows, and repeats this with a fresh record
 * whenever the followed event arrives.
 */
#include "game/lobby/icons/activity_icon_present.h"

#include "engine/text/text.h"
#include "framework/events/zt_event_center.h"
#include "framework/ui/text/count_down_timer.h"
#include "game/data/activities/activity_data_manager.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {

void ActivityIconPresent::SetPresentUIData(const ActivityNodeUIData& uiData) {
  // Nothing in this class makes the icon active again.
  if (uiData.IsFinishedInLife) return GetNode().SetActive(false);
  if (!uiData.IsUnlock) {
    ShowRequiredLevel(uiData);
  } else if (Node* label = GetNode().Find(IconNodes::kTime)) {
    // The label is optional; an icon without one still gets its red dot.
    label->GetOrAdd<CountDownTimer>().UpdateTime(uiData.EndUpdateTime);
  }
  ShowChild(GetNode(), IconNodes::kRedDot, uiData.HasRedDot);
}

void ActivityIconPresent::FollowActivity(EnumActivityName activity, ZtEventType updateEvent) {
  ZtEventCenter::Instance().AddListener(updateEvent, this, [this, activity] {
    // The call is virtual, so a derived icon's own presentation runs.
    if (const auto record = ActivityDataManager::Instance().FindActivityNodeData(activity)) SetPresentUIData(*record);
  });
}

void ActivityIconPresent::ShowRequiredLevel(const ActivityNodeUIData& uiData) {
  if (Text* label = GetNode().Find<Text>(IconNodes::kTime)) label->SetKey("level_num", {uiData.RequireLevel});
}

}  // namespace ZtGame
