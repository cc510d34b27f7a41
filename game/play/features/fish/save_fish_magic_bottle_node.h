#pragma once

#include <array>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/play/features/fish/fish_scene.h"

namespace ZtGame {

// The scene of the magic-bottle mode. A big fish rams the wall that shelters a small one, ten times over the countdown.
// Each bottle multiplies the small fish's strength and makes it grow. The numbers are for show: the third bottle wins
// the fight whatever they say.
class SaveFishMagicBottleNode : public FishScene {
 public:
  // Shows the strengths that both start with.
  void InitData(int startFishBloodValue, int bigFishBlood);
  void StartGame() override;
  // Multiplies the small fish's strength.
  void UpdateBlood(int int_times);
  Task<> OnGetKey(Action onAnimationOverAction) override;
  // The big fish breaks through and wins the fight.
  Task<> FailGame(Action oncomplete) override;
  // All bottles fly to the small fish.
  Vec2 GetStickGlobalPosWithId(int /*id*/) const override { return small_.root->WorldPosition(); }
  // Slides a node of the scene to a world x; the action may be empty.
  void FishMoveAni(Node& node, float x, Action onComplete);

 private:
  // One of the two fish, with its label.
  struct Fighter {
    Ref<Node> root;
    Ref<Text> label;
    // What the label reads.
    int shown = 0;

    void Show(int strength);
  };

  void OnCreate() override;
  void PlaceFish(int fishId) override;
  void Reset(int oilId) override;

  void OnPalyRigComplete(const std::string& animation);
  void AttackWall();
  void PlayWallEffect();
  Task<> BreakWall();
  void UpdateBloodAni(Fighter& fighter, int strength);
  // The winner rushes the loser and takes over its strength.
  Task<> Fight(Fighter& winner, Fighter& loser);
  Task<> SaveSuccess();

  Fighter small_;
  Fighter big_;
  Ref<Skeleton> bigFishRig;
  Ref<Image> _wallNode;
  std::array<Ref<Node>, 3> wallEffectList;
  Ref<Node> object_fishFight;

  int int_startFishBlood = 0;
  // The product of the multipliers so far.
  int int_startFishTimes = 1;
  int int_attackTimes = 0;

  Tween bloodTween;
  Tween fishTween;
  Tween textSequence;
  Tween loopTimeDo;
  Tween timeDelay;
};

}  // namespace ZtGame
