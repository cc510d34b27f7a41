/*
 * Collects the shop's product ids, waits until the services core is initialised and then hands
 * them to the purchase manager, if there is one.
 */
#include "game/app/nodes/init_iap_node.h"

#include "engine/task/wait.h"
#include "framework/purchases/iap_mgr.h"
#include "framework/startup/initialize_egs.h"
#include "game/data/goods/shop_manager.h"

namespace ZtGame {

Task<> InitIAPNode::StartPurchases() {
  std::vector<std::string> productIds;
  for (const ShopConig& row : ShopManager::Instance().AllShopConfig()) {
    // A row without a store id, or with a Product of zero or less, is not offered.
    if (!row.Iapid.empty() && row.Product > 0) productIds.push_back(row.Iapid);
  }
  const Ref<InitializeEGS> core = InitializeEGS::Existing();
  // Without a core there is nothing to wait for, and purchases stay uninitialised.
  if (!core) co_return;
  co_await WaitUntil([core] { return core->IsInitialized(); }, core);
  if (IAPMgr* purchases = IAPMgr::Existing()) purchases->Initialize(productIds);
}

}  // namespace ZtGame
