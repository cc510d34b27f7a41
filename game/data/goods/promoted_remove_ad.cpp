/*
 * Joins shop rows with the reward packages they sell, linked by the row's Product and the
 * package's RewardId. GetPromotedRemoveAd goes from shop row to package, while GetDropIdWithRight
 * goes the other way, from a good to its package and then to the store product.
 */
#include "game/data/goods/promoted_remove_ad.h"

#include "framework/purchases/iap_mgr.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/goods/reward_drop_package_data_manager.h"
#include "game/data/goods/shop_manager.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/goods_ids.h"

namespace ZtGame {
namespace {

constexpr int kRemoveAdsShopId = 1;

}  // namespace

JungleItemData GetPromotedRemoveAd() {
  const ShopConig* row = FindBy(ShopManager::Instance().AllShopConfig(), &ShopConig::Id, kRemoveAdsShopId);
  if (!row) return {kRemoveAdsShopId};
  return {row->Id, row->Iapid, row->Product, RewardDropPackageDataManager::Instance().GetItemRewards(row->Product)};
}

bool IsRemoveAdOnSale() {
  const JungleItemData offer = GetPromotedRemoveAd();
  const IAPMgr* store = IAPMgr::Existing();
  // Rewards is empty when either the shop row or its package is absent, and the store pointer is
  // tested before it is used.
  return offer.Rewards && store && store->HasProduction(offer.Iapid);
}

bool OwnsNoAds() { return UserAssetMgr::Instance().GetAssetQuantity(GoodsIDs::NoAd) > 0; }

std::optional<std::string> GetDropIdWithRight(int rightVal) {
  for (const auto& package : TableRows<GameRewardInfo>(Configs::DROP_REWARD_CONFIG)) {
    if (rightVal <= 0 || !FindBy(package.Rewards, &RewardItemCfg::GoodsId, rightVal)) continue;
    const ShopConig* row = FindBy(ShopManager::Instance().AllShopConfig(), &ShopConig::Product, package.RewardId);
    // The first package holding the good settles the answer: without a shop row for it the result
    // is empty, and later packages are not tried.
    return row ? std::optional(row->Iapid) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace ZtGame
