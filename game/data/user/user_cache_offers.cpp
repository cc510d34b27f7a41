// The free life, the shop's free coins and the promoted pack.
#include <algorithm>

#include "game/data/user/user_cache_mgr.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

constexpr int kFreeCoinPauseMinutes = 30;

}  // namespace

PFreeLiveCache UserCacheMgr::GetFreeLiveCache() const {
  if (userCache_.has_free_live_cache()) return userCache_.free_live_cache();
  PFreeLiveCache ready;
  ready.set_next_time(platform::Now().AddMinutes(-1).ToBinary());
  return ready;
}

void UserCacheMgr::UpdateFreeLiveCache(int64_t nextBinaryDate) {
  userCache_.mutable_free_live_cache()->set_next_time(nextBinaryDate);
  SaveCache();
}

PShopFreeCoin UserCacheMgr::GetShopFreeCoinCache() const {
  if (userCache_.has_shop_free_coin()) return userCache_.shop_free_coin();
  const platform::DateTime now = platform::Now();
  PShopFreeCoin ready;
  ready.set_last_refresh(now.ToBinary());
  // Dated back by the full pause, so that a first offer need not wait: at 12:00 this gives 11:30.
  ready.set_last_show(now.AddMinutes(-kFreeCoinPauseMinutes).ToBinary());
  ready.set_count(1);
  return ready;
}

PShopFreeCoin& UserCacheMgr::GetOrCreateShopFreeCoin() {
  // The copy must be taken before the mutable accessor runs. That accessor creates an empty
  // record, which GetShopFreeCoinCache would then return in place of the starting values.
  PShopFreeCoin offer = GetShopFreeCoinCache();
  return *userCache_.mutable_shop_free_coin() = std::move(offer);
}

void UserCacheMgr::CheckAndResetShopFreeCoinCount() {
  PShopFreeCoin& offer = GetOrCreateShopFreeCoin();
  const platform::DateTime now = platform::Now();
  // Calendar days are compared, not hours: a refresh at 23:59 belongs to an earlier day two
  // minutes later. A clock that was set back changes nothing.
  if (now.Date() > platform::DateTime::FromBinary(offer.last_refresh()).Date()) {
    offer.set_count(0);
    offer.set_last_refresh(now.ToBinary());
  }
  SaveCache();
}

void UserCacheMgr::ShopFreeCoinEarned() {
  PShopFreeCoin& offer = GetOrCreateShopFreeCoin();
  offer.set_last_show(platform::Now().ToBinary());
  offer.set_count(std::max(offer.count() - 1, 0));
  // This also saves, so the new time and count need no SaveCache of their own.
  CheckAndResetShopFreeCoinCount();
}

bool UserCacheMgr::IsPromotedPackerInAvailableTime(int packShopId) const {
  // The match is by pack id alone, and without a stored promotion no id matches.
  return userCache_.has_promotedpackerdata() && userCache_.promotedpackerdata().promotionshopconfigid() == packShopId;
}

}  // namespace ZtGame
