#pragma once

#include <string>
#include <vector>

namespace platform {

struct StoreProduct {
  std::string id;
  std::string storeSpecificId;
  std::string title;
  std::string currencyCode;
  double price = 0;
  bool availableToPurchase = false;
};

// Hears the store's answers, on the main thread and never inside the request.
class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized(std::vector<StoreProduct> products) = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  // The store holds the purchase open until it is confirmed.
  virtual void ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;
};

// The app store's purchase service. All products are consumable.
class StoreService {
 public:
  virtual ~StoreService() = default;

  // The listener hears answers until it is replaced by null.
  virtual void SetListener(StoreListener* listener) = 0;
  virtual void Initialize(std::vector<std::string> productIds) = 0;
  virtual void InitiatePurchase(const StoreProduct& product) = 0;
  virtual void ConfirmPurchase(const StoreProduct& product) = 0;
};

}  // namespace platform
