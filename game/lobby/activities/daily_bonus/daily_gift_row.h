#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "game/data/activities/activity_view_data.h"
#include "game/data/config/activity_config.h"
#include "game/prelude.h"

namespace ZtGame {

// The rows of the daily bonus table, one a gift.
std::span<const ActivityDailyBonusCfgItem> DailyGiftConfigs();
// Also the index of the next gift.
int ClaimedGifts(const DailyBonusUIData& bonus);

// The panels of the day's gifts with arrows between them, as children of its node. The next gift is large and centred.
class DailyGiftRow : public Component {
 public:
  // The first call makes the panels and fixes the distances between them.
  void Show(const DailyBonusUIData& bonus, bool animated);
  // Shows these counts on a gift; a count of one is left out.
  void ShowCounts(int gift, const std::vector<RewardItemCfg>& rewards);
  // Null for a gift that is not drawn.
  Node* Panel(int gift) const;

 private:
  void Build(const DailyBonusUIData& bonus);
  void CentreOn(int gift, bool animated);
};

}  // namespace ZtGame
