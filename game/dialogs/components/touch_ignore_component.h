#pragma once

#include "engine/draw/graphic.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

// Lets every touch through the graphics of its node and of those below it.
class TouchIgnoreComponent : public Component {
 public:
  static bool IsRaycastLocationValid(Vec2 /*screenPoint*/) { return false; }

 private:
  void OnCreate() override {
    for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>()) graphic->pointerFilter = IsRaycastLocationValid;
  }
};

}  // namespace ZtGame
