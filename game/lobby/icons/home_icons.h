#pragma once

#include "game/data/config/reward_config.h"
#include "game/lobby/icons/activity_icon_present.h"

namespace ZtGame {

// Opens the card book, and carries a red dot while that holds a new card.
class CollectionIcon : public ActivityIconPresent {
 public:
  void SetPresentUIData(const ActivityNodeUIData&) override {}

 private:
  void OnFirstFrame() override;
};

// Opens the remove-ads offer. Any purchase removes the icon.
class ActivityIconRemoveAdPromotion : public ActivityIconPresent {
 public:
  void SetPresentUIData(const ActivityNodeUIData&) override {}

 private:
  void OnFirstFrame() override;
};

// Opens the invitation to the social login, and goes when a login has succeeded.
class LoginFbIcon : public Component {
  void OnFirstFrame() override;
  void OnTouchFbLogin();

  std::optional<std::vector<RewardItemCfg>> rewardItemCfgs_;
};

// Holds the place of the rankings.
class RankIcon : public Component {
  void OnFirstFrame() override;
  void OnRank();
};

void OpenRemoveAdOfferByHand();

}  // namespace ZtGame
