#pragma once

#include <vector>

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/task/task.h"
#include "engine/text/text.h"
#include "game/dialogs/result/star_chest.h"
#include "game/play/board/level_records.h"
#include "game/prelude.h"

namespace ZtGame {

// The star block of the win dialog: the stars earned, their doubling, the star bar and the chests that it completes.
// After `InitStart` the events of its clips drive it: `PlayDoubleStar`, then `PlayStarProgressAni`.
class NewGameWinStarAnimation : public Component {
 public:
  // Set when the whole block has played.
  bool IsAnimationFinish = false;

  // Grants the chests that the stars of the level just won complete, and starts to play.
  void InitStart(const GameStarInfo& star, int levelId);
  // `doubleStar` is the doubled count, or 0.
  void SetIsDoubleStar(int starNum, int doubleStar);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Task<> PlayDoubleStar();
  Task<> UpgradeToDoubleStar();
  Task<> PlayStarProgressAni();
  Task<> ProgressAni();
  Task<> OpenStarReward(std::vector<RewardItem> rewardList);
  void OnCollectBox() { ShowStars(true); }
  void ShowStars(bool shown);
  void ShowCount(int stars, int need);
  void ShowChestTip();

  bool haveStar_ = false;
  int doubleStar_ = 0;
  std::vector<ProgressBarAndReward> progressAndRewards_;
  Ref<Node> star_;
  Ref<Image> starNo_;
  Ref<Text> progressLabel_;
  Ref<Image> progressBar_;
  Ref<Node> chest_;
  Ref<CanvasGroup> rootGroup_;
};

}  // namespace ZtGame
