#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "game/data/ids/const.h"
#include "game/dialogs/animation/reward_item.h"
#include "game/prelude.h"

namespace ZtGame {

enum class EnumAnimationState { Init, Loaded, Playing, Finished };

// Which tap a show is waiting for.
enum class EnumChestUIState { None, Show, Showing, CanClaim, Claiming, ClaimOver };

// What runs when the rewards of a kind have arrived. The entry `ClaimDo` runs when they set off.
using AfterCollectionActions = std::map<EnumGoodType, Action>;

// The input of a reward show.
struct TreasureBoxAnimationData {
  // The suffix of the chest's animations "Enter", "Open" and "Disappear".
  int AnimationId = 3;
  // Awaited before the rewards start to fly.
  std::function<Task<>()> BeforeCollectionAnimationFunc;
  std::vector<RewardItem> RewardItems;
  // The name under which the chest node is registered.
  std::string TransformName;
  std::optional<RewardFlyTable> WherePlay;
  std::optional<AfterCollectionActions> AfterCollectionAnimationFunc;
};

// A show that plays once: `SetEnterData`, await `Play`, then `Clean`.
class IPlayAnimation : public Object {
 public:
  Action BeforePlayItAction;
  Action AfterPlayItAction;
  Action CleanAction;

  virtual void SetEnterData(TreasureBoxAnimationData data) = 0;
  // Answers 0; it is cancelled by `Clean`.
  virtual Task<int> Play() = 0;
  // Removes what the show has put up and stops whatever it was still doing.
  virtual void Clean() = 0;
};

// A show in a window on the animation layer.
class BaseAnimation : public IPlayAnimation {
 public:
  // Also sorts the rewards into the order in which they are shown.
  void SetEnterData(TreasureBoxAnimationData data) override;
  void Clean() override;

 protected:
  void OpenWindow(std::string_view name);
  // Calls `onTap` for every tap on the window's backdrop.
  void ListenForTaps(Action onTap);
  void ShowHint();
  // Takes away the hint, the backdrop and the banner.
  void FadeWindow(float bannerSeconds);
  // Waits for the state `Finished`, and then runs the after action.
  Task<> WaitUntilFinished();
  // Ends with the next `Clean`.
  Lifetime Token() const { return cancellationTokenSource_.Token(); }

  TreasureBoxAnimationData data_;
  Ref<Node> window_;
  EnumAnimationState state_ = EnumAnimationState::Init;
  EnumChestUIState uiState_ = EnumChestUIState::None;

 private:
  CancellationSource cancellationTokenSource_;
};

}  // namespace ZtGame
