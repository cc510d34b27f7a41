/*
 * Turns a reported purchase into the goods of the remove-ads offer: the product id is matched
 * against the promoted offer, and a match grants the no-ad item and the reward package, reports
 * them and hides the banner.
 */
#include "game/online/ads/remove_ad_purchase.h"

#include "framework/ads/ad_mgr.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/data/goods/promoted_remove_ad.h"
#include "game/data/goods/reward_drop_package_data_manager.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/goods_ids.h"
#include "game/online/telemetry/game_burying_point_manager.h"

namespace ZtGame {

void RemoveAdPurchase::OnCreate() {
  ZtEventCenter::Instance().AddListener(ZtBaseEventType::E_NOTIFY_PURCHASE_SUCCEED, this,
                                        &RemoveAdPurchase::ClaimRemoveAdTreasureBox);
}

void RemoveAdPurchase::ClaimRemoveAdTreasureBox(const std::string& productId) {
  const JungleItemData offer = GetPromotedRemoveAd();
  // The empty id is refused on its own, since it would otherwise match an offer that has no Iapid.
  if (productId.empty() || productId != offer.Iapid) return;
  LogEventHelper::LogEvent("pay_removead");
  UserAssetMgr::Instance().AddItemQuantity(GoodsIDs::NoAd, 1);
  std::vector<RewardItemCfg> granted;
  RewardDropPackageDataManager::Instance().AddPackageToUser(offer.RewardDropId, &granted);
  // The report needs the list that AddPackageToUser was given to fill, so it has to follow that
  // call.
  GameBuryingPointManager::Instance().MTGetGameItem(granted, EnumEntryGetGameItem::FirstWinReward);
  AdMgr::Instance().HideBanner(AdMobUnit::DefaultBanner);
}

}  // namespace ZtGame
