/*
 * Simulates a shop: Initialize answers the listener after a delay, and InitiatePurchase opens a
 * sheet whose buttons lead to Finish, which reports either a failure or a purchase to process.
 * Deploy settings supply the prices, the delay and the outcome. The outcome is read when the delay
 * ends or the player confirms, not when the call is made.
 */
#include "platform/store/local_store.h"

#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "platform/deploy_settings.h"

namespace platform {
namespace {

using namespace engine;

StoreProduct LookUp(const std::string& id) {
  const auto& prices = Deploy().Values("store.products");
  const auto entry = prices.find(id);
  // A missing or unreadable price gives 0 and a false last field; "4.99" gives 4.99 and true.
  const auto price = entry == prices.end() ? std::nullopt : ParseNumber<double>(entry->second);
  return {id, id, id, "USD", price.value_or(0), price.has_value()};
}

}  // namespace

void LocalStore::Initialize(std::vector<std::string> productIds) {
  const auto answer = [this, productIds] {
    if (!listener_) return;
    if (Deploy().Text("store.outcome") == "unavailable") return listener_->OnInitializeFailed("PurchasingUnavailable");
    std::vector<StoreProduct> products;
    for (const std::string& id : productIds) products.push_back(LookUp(id));
    listener_->OnInitialized(std::move(products));
  };
  DelayedCall(this, static_cast<float>(Deploy().Number("store.start_seconds")), answer, TimeMode::Real);
}

void LocalStore::InitiatePurchase(const StoreProduct& product) {
  // One sheet at a time: a request made while it is open is dropped without a callback.
  if (sheet_) return;
  sheet_.emplace("StandInStore", SystemSheet::Game::RunsOn);
  sheet_->Root().At<Text>("Sheet/Product").SetText(product.title);
  sheet_->Root().At<Text>("Sheet/Price").SetText(fmt::format("{} {:.2f}", product.currencyCode, product.price));
  sheet_->OnClick("Sheet/Cancel", this, [this, product] { Finish(product, "UserCancelled"); });
  sheet_->OnClick("Sheet/Confirm", this, [this, product] {
    const bool declined = Deploy().Text("store.outcome") == "decline";
    // An unconfirmed purchase outranks the decline setting. The empty text means success to
    // Finish.
    Finish(product, unconfirmed_ ? "ExistingPurchasePending" : declined ? "PaymentDeclined" : "");
  });
}

void LocalStore::Finish(const StoreProduct& product, const std::string& failure) {
  sheet_.reset();
  if (!listener_) return;
  if (!failure.empty()) return listener_->OnPurchaseFailed(product, failure);
  // Set before the callback, so the purchase already counts as unconfirmed while the listener
  // handles it.
  unconfirmed_ = true;
  listener_->ProcessPurchase(product);
}

}  // namespace platform
