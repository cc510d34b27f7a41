#pragma once

#include <optional>

#include "engine/clips/skeleton.h"
#include "framework/audio/game_sounds_lib.h"
#include "game/dialogs/animation/reward_claim.h"

namespace ZtGame {

// The show of a chest: it flies in, opens at the first tap, and sends its rewards to their counters at the second.
class GotTreasureBoxAnimation : public BaseAnimation {
 public:
  // Ends at once when no chest is registered.
  Task<int> Play() override;
  void Clean() override;

 protected:
  virtual std::string_view GetLoadedPrefabName() const;
  // Makes the cells at a point of the window and sends them to their places. Answers their sequences.
  virtual std::vector<Task<>> SpreadRewards(Vec2 startPos);

  // Moves the cell to its place, where it bounces, bobs and counts up.
  static Sequence LandCell(RewardDisplayItem& cell, Vec2 place, Action onLanded = {});
  // Where the reward of that index stands when the window has no layout for the rewards.
  Vec2 PlaceWithoutLayout(int index) const;

  // Nothing until the rewards are shown.
  std::optional<RewardCells> cells_;

 private:
  void TakeOverScreen();
  void GiveBackScreen();
  void BlockTouches(bool block);
  bool TakeChest();
  Tween FlyChestIn();
  void SettleChest();
  void SetChestAnimation(std::string_view stage, bool loop);
  void OnChestEvent(const std::string& event);
  void OnTap();
  void OpenChestAndShowAllReward();
  Task<> ShowRewardsItem(Vec2 startPos);
  Task<> PlayCollectionAnimation();
  void DismissChest();

  Ref<Node> chest_;
  Ref<Node> particleBehideChest_;
  Ref<Node> imgBackGround_;
  Ref<Image> blocker_;
  // Set while the chest's music plays.
  std::optional<GameSoundsLibMusic> musicName_;
  std::optional<RewardClaim> claim_;
};

}  // namespace ZtGame
