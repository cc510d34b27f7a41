#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/data/config/level_config.h"
#include "game/prelude.h"

namespace ZtGame {

// Lifts its node, the block of tiles, at the speed that the player's progress calls for.
class BrainRise : public Component {
 public:
  // Rises towards a local height at the level's first speed.
  void Start(const BrainGameLevelConfig& level, float endPosY);
  // Takes the next speed step if the share of cleared triples has reached it.
  void HandleProgressSpeed(float clearedShare);
  void Stop();

  bool IsPaused() const { return paused_; }
  // Holds the rise and a change of speed that is under way.
  void SetPaused(bool paused);

 private:
  // Replaces the ramp that is under way.
  void ChangeSpeed(float current, float target);
  Task<> ChangeSpeedBase(float current, float target);
  void RiseFor(float seconds);

  std::vector<SpeedInfo> steps_;
  std::size_t nextStep_ = 0;
  // The speed that the last step asked for.
  float speed_ = 0;
  float endPosY_ = 0;
  bool paused_ = false;
  Tween moveTween_;
  Task<> ramp_;
};

}  // namespace ZtGame
