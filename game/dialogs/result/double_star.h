#pragma once

#include "engine/scene/fields.h"
#include "engine/task/task.h"
#include "game/prelude.h"

namespace ZtGame {

// The "double star" badge that flies into a level's star counter once the tiles have fallen into place.
class DoubleStarBufferFlyToStarAnimation : public Component {
 public:
  // Only notes where to fly, in world units, and what to run on arrival.
  void FlyToDestination(Vec2 destination, Action onComplete);

 private:
  void OnCreate() override;
  Task<> Fly();
  void Arrive();

  Vec2 destination_{0};
  Action flyOverAction_;
};

// Tells the star block when its "double star" badge has played.
class GotDoubleStarToStar : public Component {
 public:
  bool IsAnimationEnd = false;

  void OnAnimationEnd() { IsAnimationEnd = true; }
  void Describe(Fields& fields) override {
    fields.Method("OnAnimationEnd", this, &GotDoubleStarToStar::OnAnimationEnd);
  }
};

// Takes the sound event of the double-star button's clip; the button is silent.
class DoubleNextBtnAnimation : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Method("PlayDoubleNextBtnSound", [] {});
  }
};

}  // namespace ZtGame
