#pragma once

#include <string>
#include <vector>

#include "game/data/config/reward_config.h"

namespace ZtGame {

struct CollectionCardData {
  int CardId = 0;
  bool IsNew = false;
  bool IsCollected = false;
  int IsGoldCard = 0;
};

// One theme of the book.
struct CollectionListItemData {
  std::vector<CollectionCardData> CardDatas;
  std::string ThemeId;
  std::string ThemeImg;
};

// One state of the milestone bar.
struct ProgressAndReward {
  int Progress = 0;
  int Max = 0;
  RewardItemCfg Rewards;
  bool isCollected = false;  // reached since the last visit, and paid

  bool operator==(const ProgressAndReward&) const = default;
};

struct CollectionDialogViewData {
  std::vector<CollectionListItemData> ListItemData;
  // The state last shown, then each milestone reached since, then the one in progress.
  std::vector<ProgressAndReward> ProgressAndRewards;
  bool IsFirstEnterDialog = false;
};

}  // namespace ZtGame
