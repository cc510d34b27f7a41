#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "game/play/features/fish/fish_scene.h"

namespace ZtGame {

// The scene of the key mode. Oil creeps up on a fish that three locked bars shut in, timed to reach the nearest bar as
// the countdown ends. Each key opens one bar.
class SaveFishNode : public FishScene {
 public:
  void StartGame() override;
  Task<> OnGetKey(Action onAnimationOverAction) override;
  void OnGameFinish() override;
  Vec2 GetStickGlobalPosWithId(int id) const override { return GetStickNode(id).WorldPosition(); }
  // The bars are numbered from 1, from left to right.
  Node& GetStickNode(int stickId) const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void PlaceFish(int fishId) override;
  void Reset(int oilId) override;

  float OilFront() const;
  float OilGap() const { return _stickNode->LocalPosition().x - OilFront(); }
  // The x of the targeted bar's near side.
  float StickEdge() const;
  void TargetStick();

  std::string_view ChooseAnimation();
  std::string_view CalmAnimation();
  void Swim();
  void Charge();
  // Moves the fish ahead, and answers true when the bar has stopped it.
  bool Advance(float step);

  void OnFishEvent(const std::string& name);
  Node& TakeStrike();
  void ClearStrikes();

  Ref<Node> _oilNode;
  Ref<Node> _stickNode;
  // Units a second; not above 0 when the oil stands still.
  float _oilSpeed = -1;
  // How far the fish reaches from its centre.
  float _dangerousBasicRange = 0;
  // The fish's step a frame and its height, by the running time; both start over after `curvePeriod_`.
  Curve animationCurveX;
  Curve animationCurveY;
  float curvePeriod_ = 1;
  float _times = 0;
  std::string_view _currentAnimationName;
  float _sameAnimationTime = 0;
  // Whether the fish is at the bar and hammering it.
  bool isStriking_ = false;
  int _hitIndex = 0;
  // The strike effects; the hidden ones are free.
  std::vector<Ref<Node>> _ObjectPool;
};

}  // namespace ZtGame
