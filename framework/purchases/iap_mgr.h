#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component_singleton.h"
#include "framework/prelude.h"
#include "platform/store/store_service.h"

namespace ZtFramework {

// The game's side of the app store: it keeps the products on sale, starts purchases and turns the store's answers into
// events. It grants nothing itself.
class IAPMgr : public ComponentSingleton<IAPMgr>, private platform::StoreListener {
 public:
  struct AvailableProduct {
    std::string id;
    std::string title;
    std::string price;  // Such as "USD 1.99".
    double decimalPrice = 0;
  };

  // Does nothing while the store is ready or starting.
  void Initialize(std::vector<std::string> iPAIds);
  bool IsInitialized() const { return products_.has_value(); }

  // The answer is E_NOTIFY_PURCHASE_SUCCEED or E_NOTIFY_LOBBY_PURCHASE_FAILED; none for a product that is not on sale.
  void BuyProductID(std::string_view productId);
  void OnPurchaseSucceed(const std::string& id);

  std::optional<std::string> GetStoreItemPrice(std::string_view id) const;
  bool HasProduction(std::string_view iapId) const { return GetStoreItemPrice(iapId).has_value(); }

 private:
  void OnTeardown() override;
  void OnInitialized(std::vector<platform::StoreProduct> products) override;
  void OnInitializeFailed(const std::string& reason) override;
  void ProcessPurchase(const platform::StoreProduct& product) override;
  void OnPurchaseFailed(const platform::StoreProduct& product, const std::string& reason) override;

  bool initializing_ = false;
  std::optional<std::vector<platform::StoreProduct>> products_;
  std::vector<AvailableProduct> availableProducts_;  // cheapest first
};

}  // namespace ZtFramework
