#pragma once

#include <optional>

#include "platform/store/store_service.h"
#include "platform/system_sheet.h"

namespace platform {

// The desktop stand-in: it charges nothing. The deploy setting "store.products" gives the price of each product on
// sale; "store.outcome" is "succeed", "decline" (the payment fails) or "unavailable" (the store does not start).
class LocalStore : public StoreService, public engine::Object {
 public:
  void SetListener(StoreListener* listener) override { listener_ = listener; }
  void Initialize(std::vector<std::string> productIds) override;
  void InitiatePurchase(const StoreProduct& product) override;
  void ConfirmPurchase(const StoreProduct&) override { unconfirmed_ = false; }

 private:
  void Finish(const StoreProduct& product, const std::string& failure);

  StoreListener* listener_ = nullptr;
  std::optional<SystemSheet> sheet_;
  bool unconfirmed_ = false;
};

}  // namespace platform
