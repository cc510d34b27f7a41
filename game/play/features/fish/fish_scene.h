#pragma once

#include "engine/clips/skeleton.h"
#include "engine/scene/node.h"
#include "game/play/features/fish/i_save_fish.h"

namespace ZtGame {

// What the three fish scenes share: the figure, its talk bubble and the count of keys.
class FishScene : public Component, public ISaveFish {
 public:
  void Init(float time, int fishId, int oilId) final;
  void StartGame() override { _isGameStart = true; }
  void OnGameFinish() override;
  // The fish grieves, and the action runs at once.
  Task<> FailGame(Action oncomplete) override;

 protected:
  enum class FishDirection { Left = -1, Right = 1 };
  enum class Talk { Help = 1, Thanks, Silent };

  // Makes the figure, with `CreateFish`, and puts it in its place.
  virtual void PlaceFish(int fishId) = 0;
  // Brings the rest of the scene to its start.
  virtual void Reset(int oilId) = 0;

  Node& CreateFish(int fishId, Node& parent);
  // Half the figure's height and the margin that it keeps from floor and ceiling.
  float FishHeight() const;
  // Loops the animation, and leaves it alone if it is playing.
  void Play(std::string_view animation);
  void Face(FishDirection direction);
  void TurnRound();
  void HandleFishTalk(Talk talk);

  // Seconds of the countdown; 0 unless the scene is set up.
  float _lifeTime = 0;
  bool _isGameStart = false;
  // The number of the next key, from 1.
  int _currentLockId = 1;
  FishDirection _fishDirection = FishDirection::Right;
  Ref<Node> _fishNode;
  Ref<Skeleton> fishRig;
};

}  // namespace ZtGame
