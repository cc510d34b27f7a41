/*
 * Checks the stock once, at the first frame, and only ever turns children on, so one that is
 * already active stays visible at zero.
 */
#include "game/dialogs/components/player_props_view.h"

#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/goods_ids.h"

namespace ZtGame {

void PlayerPropsView::OnFirstFrame() {
  for (const int id : {GoodsIDs::GourGlassId, GoodsIDs::MagicWandId, GoodsIDs::DiceId}) {
    if (UserAssetMgr::Instance().GetAssetQuantity(id) > 0) GetNode().At(std::to_string(id)).SetActive(true);
  }
}

}  // namespace ZtGame
