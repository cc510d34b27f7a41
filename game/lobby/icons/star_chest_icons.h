#pragma once

#include "game/lobby/icons/activity_icon_present.h"

namespace ZtGame {

// Shows how far the next star chest is, and opens its explanation.
class StarChestIcon : public ActivityIconPresent {
 public:
  void SetPresentUIData(const ActivityNodeUIData&) override {}

 private:
  void OnFirstFrame() override;
};

// The same as a wide bar. It hides its node, and fills itself when the scene has started.
class StarChestHorizonView : public ActivityIconPresent {
  void OnCreate() override;
  void OnSceneStarted();
};

}  // namespace ZtGame
