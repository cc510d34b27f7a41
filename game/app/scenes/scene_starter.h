#pragma once

#include "engine/scene/component.h"
#include "framework/events/zt_event_center.h"
#include "game/data/zt_event_type.h"
#include "game/prelude.h"

namespace ZtGame {

// Added by a scene once its screen is ready; the loading screens hide on the event that it posts.
class SceneStarter : public Component {
  void OnFirstFrame() override { ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_SCENE_STARTED); }
};

}  // namespace ZtGame
