#pragma once

#include <vector>

#include "framework/ui/dialogs/popup_base.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/prelude.h"

namespace ZtGame {

struct RewardData {
  std::vector<UserAssetItem> AssetItems;
};

// A reward dialog that shows only what its template holds.
class DialogRewardResult : public PopupBase {
 public:
  using PopupData = RewardData;

 private:
  void OnOpenStart(bool) override {}
  void OnDestroyed(Action) override {}
};

}  // namespace ZtGame
