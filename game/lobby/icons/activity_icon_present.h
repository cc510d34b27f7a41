#pragma once

#include "engine/scene/node.h"
#include "game/data/activities/activity_view_data.h"
#include "game/data/zt_event_type.h"
#include "game/prelude.h"

namespace ZtGame {

// The children of the template "ActivityIconPrefab".
namespace IconNodes {
inline constexpr char kImage[] = "Image";
inline constexpr char kPicture[] = "Image/Tb";
inline constexpr char kLock[] = "Image/Lock";
inline constexpr char kTime[] = "Image/time/timeTxt";
inline constexpr char kRedDot[] = "redDot";
inline constexpr char kName[] = "NameBg/TextPro";
}  // namespace IconNodes

// Base of the lobby icons that show the state of an activity.
class ActivityIconPresent : public Component {
 public:
  // Shows the countdown or the unlock level, and the red dot. A finished activity hides the icon.
  virtual void SetPresentUIData(const ActivityNodeUIData& uiData);

 protected:
  // Hands `SetPresentUIData` the activity's record, if it has one, whenever the event comes.
  void FollowActivity(EnumActivityName activity, ZtEventType updateEvent);
  void ShowRequiredLevel(const ActivityNodeUIData& uiData);
};

}  // namespace ZtGame
