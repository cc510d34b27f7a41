#pragma once

#include "engine/tween/tween.h"
#include "game/play/features/fish/fish_scene.h"

namespace ZtGame {

// The scene of the water mode. A fish lies in a dry pool; each barrel raises the water, and after the third the fish
// leaps out.
class SaveFishWaterNode : public FishScene {
 public:
  Task<> OnGetKey(Action onAnimationOverAction) override;
  Task<> FailGame(Action oncomplete) override;
  // Of no use here: the barrels fly to the countdown bar.
  Vec2 GetStickGlobalPosWithId(int /*id*/) const override { return Vec2{1}; }

 private:
  void OnCreate() override;
  void PlaceFish(int fishId) override;
  void Reset(int oilId) override;

  // Swims to and fro until `fishTween` is killed.
  void FishMoveAni();
  Task<> SaveSuccess();

  Ref<Node> waterRect;
  Ref<Node> _poolNode;
  // The barrels whose water has begun to rise.
  int poured_ = 0;
  bool bool_fishMove = false;
  Tween fishTween;
  Tween waterTween;
};

}  // namespace ZtGame
