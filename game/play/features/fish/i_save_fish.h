#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/task/task.h"
#include "game/prelude.h"

namespace ZtGame {

// The animations that every fish figure has.
namespace FishAnimation {
inline constexpr char FishRelax[] = "fish_relax";
inline constexpr char FishRelax2[] = "fish_relax2";
inline constexpr char FishAttack[] = "fish_attack";
inline constexpr char FishFear[] = "fish_fear";
inline constexpr char FishGoAway[] = "fish_happy";
inline constexpr char FishSad[] = "fish_sad";
}  // namespace FishAnimation

// The little scene of a save-the-fish level, in which a threat closes in on the fish. It only shows what the level's
// feature decides. "Key" stands for the item of any mode.
class ISaveFish {
 public:
  // The keys that save the fish.
  static constexpr int KeyNum = 3;

  virtual ~ISaveFish() = default;

  // Sets the scene up for a countdown of `time` seconds; a scene that is running stays as it is.
  virtual void Init(float time, int fishId, int oilId) = 0;
  // Starts the threat.
  virtual void StartGame() = 0;
  // Shows the arrival of a key. Only the third leads to the rescue, at whose end the action runs.
  virtual Task<> OnGetKey(Action onAnimationOverAction) = 0;
  // Stops the scene. Keys that are on their way may still rescue the fish.
  virtual void OnGameFinish() = 0;
  // Shows the loss, and then runs the action.
  virtual Task<> FailGame(Action oncomplete) = 0;
  // The world point to which the key of that number, from 1, flies.
  virtual Vec2 GetStickGlobalPosWithId(int id) const = 0;

  // Optional; runs when the oil of the key mode reaches the fish.
  Action OnFishDie;
};

}  // namespace ZtGame
