/*
 * Passes requests to the store service and receives its answers as the registered listener.
 * Initialize leads to OnInitialized, which fills both product lists, or to OnInitializeFailed.
 * Purchases need the first of these, and their outcome is posted through the event center. Having
 * a value in products_ is what marks the manager as initialized, even when the list is empty.
 */
#include "framework/purchases/iap_mgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"

namespace ZtFramework {

using platform::StoreProduct;
using platform::StoreService;

void IAPMgr::Initialize(std::vector<std::string> iPAIds) {
  // Both answers clear initializing_, so a failed start may be tried again while a successful one
  // may not.
  if (IsInitialized() || initializing_) return;
  initializing_ = true;
  StoreService& store = Services::Get<StoreService>();
  // Registered before the start, so that an answer given during the call is not lost.
  store.SetListener(this);
  store.Initialize(std::move(iPAIds));
}

void IAPMgr::OnTeardown() {
  // Looks the store up with Find, as teardown has to cope with there being none.
  if (auto* store = Services::Find<StoreService>()) store->SetListener(nullptr);
}

void IAPMgr::OnInitialized(std::vector<StoreProduct> products) {
  initializing_ = false;
  // Removed before either list is built, so a product that cannot be bought has no price and
  // BuyProductID does not find it.
  std::erase_if(products, [](const StoreProduct& product) { return !product.availableToPurchase; });
  for (const StoreProduct& product : products) {
    const std::string price = fmt::format("{} {:.2f}", product.currencyCode, product.price);
    availableProducts_.push_back({product.id, product.title, price, product.price});
  }
  // Sorted by the number because the text would put "USD 10.00" before "USD 9.00".
  std::ranges::sort(availableProducts_, {}, &AvailableProduct::decimalPrice);
  // Moved only after the loop has read it, and before the event, so that handlers already see
  // IsInitialized return true.
  products_ = std::move(products);
  ZtEventCenter::Instance().PostEvent(ZtBaseEventType::E_NOTIFY_GOOGLE_IAP_INITIALIZED);
  LogEventHelper::LogEvent("GoogleIAP_OnInitialized");
}

void IAPMgr::OnInitializeFailed(const std::string& reason) {
  initializing_ = false;
  LogEventHelper::LogEvent("GoogleIAP_OnInitializeFailed", {{"reason", reason}});
}

void IAPMgr::BuyProductID(std::string_view productId) {
  LogEventHelper::LogEvent("GoogleIAP_CallPurchase");
  // Before initialization, or for an unknown id, only the first log entry is made and no event is
  // posted.
  if (!products_) return;
  const auto product = std::ranges::find(*products_, productId, &StoreProduct::id);
  if (product == products_->end()) return;
  LogEventHelper::LogEvent("GoogleIAP_CallPurchase_Available");
  Services::Get<StoreService>().InitiatePurchase(*product);
}

// Confirmed only after the listeners have granted and saved the goods.
void IAPMgr::ProcessPurchase(const StoreProduct& product) {
  OnPurchaseSucceed(product.id);
  Services::Get<StoreService>().ConfirmPurchase(product);
}

// Only posts the event; confirming with the store is left to ProcessPurchase.
void IAPMgr::OnPurchaseSucceed(const std::string& id) {
  ZtEventCenter::Instance().PostEvent(ZtBaseEventType::E_NOTIFY_PURCHASE_SUCCEED, id);
}

void IAPMgr::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
  LogEventHelper::LogEvent("GoogleIAP_OnPurchaseFailed", {{"reason", reason}});
  ZtEventCenter::Instance().PostEvent(ZtBaseEventType::E_NOTIFY_LOBBY_PURCHASE_FAILED, product.storeSpecificId);
}

std::optional<std::string> IAPMgr::GetStoreItemPrice(std::string_view id) const {
  const auto product = std::ranges::find(availableProducts_, id, &AvailableProduct::id);
  if (product == availableProducts_.end()) return std::nullopt;
  return product->price;
}

}  // namespace ZtFramework
