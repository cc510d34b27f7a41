/*
 * Tracks the stock of lives and the time at which the next one is due. The count is stored as a
 * good in the inventory and the clock in the user cache, so LoadCache and SaveCache each deal with
 * both. Initialize loads first and then credits the lives that fell due in the meantime. Changes
 * to the count go through ChangeHearts, which announces and saves them.
 */
#include "game/data/goods/user_live_mgr.h"

#include <algorithm>

#include "framework/events/zt_event_center.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/const.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/prelude.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

constexpr int kMinutesPerHeart = 30;

// Clamps in 64 bits before narrowing, so that a huge stored quantity becomes a full stock instead
// of wrapping.
int WithinStock(int64_t hearts) { return static_cast<int>(std::clamp<int64_t>(hearts, 0, Const::Max_Live_Number)); }

void AnnounceChange() { ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_HEART_UPDATE); }

}  // namespace

void UserLiveMgr::Initialize() {
  LoadCache();
  CheckLifeChanged();
}

void UserLiveMgr::LoadCache() {
  heartNumber_ = WithinStock(UserAssetMgr::Instance().GetAssetQuantity(GoodsIDs::LifeId));
  const PLiveCountDownCache& clock = UserCacheMgr::Instance().GetOrCreateLifeCountDownCache();
  nextAddTime_ = platform::DateTime::FromBinary(clock.next_add_time());
  startAddTime_ = platform::DateTime::FromBinary(clock.start_add_time());
}

void UserLiveMgr::SaveCache() const {
  PLiveCountDownCache& clock = UserCacheMgr::Instance().GetOrCreateLifeCountDownCache();
  clock.set_next_add_time(nextAddTime_.ToBinary());
  clock.set_start_add_time(startAddTime_.ToBinary());
  UserCacheMgr::Instance().SaveCache();
  UserAssetMgr::Instance().UpdateAssetQuantity(GoodsIDs::LifeId, heartNumber_);
}

void UserLiveMgr::CheckLifeChanged() {
  const platform::DateTime now = platform::Now();
  // A full stock leaves the clock alone, as MinusLiveNumber sets it anew at the next loss.
  if (heartNumber_ >= Const::Max_Live_Number || now <= nextAddTime_) return;
  // The extra 1 is the life due at nextAddTime_ itself: 65 minutes past it gives 65 / 30 + 1 = 3
  // lives. The clock then moves on 90 minutes, which leaves 25 to wait, so part of an interval is
  // not lost.
  const int64_t due = static_cast<int64_t>((now - nextAddTime_).TotalMinutes()) / kMinutesPerHeart + 1;
  nextAddTime_ = nextAddTime_.AddMinutes(static_cast<double>(due * kMinutesPerHeart));
  ChangeHearts(WithinStock(heartNumber_ + due));
}

void UserLiveMgr::AddLiveNumber(int /*count*/) {
  if (heartNumber_ < Const::Max_Live_Number) ChangeHearts(heartNumber_ + 1);
}

void UserLiveMgr::AddLiveNumberToFull() { ChangeHearts(Const::Max_Live_Number); }

void UserLiveMgr::MinusLiveNumber() {
  if (heartNumber_ == 0) return;
  // Below a full stock the clock is already running; restarting it would push back the next life
  // at each loss.
  if (heartNumber_ == Const::Max_Live_Number) {
    startAddTime_ = platform::Now();
    nextAddTime_ = startAddTime_.AddMinutes(kMinutesPerHeart);
  }
  ChangeHearts(heartNumber_ - 1);
}

void UserLiveMgr::AddLifeInfiniteTime(int /*minutes*/) const { AnnounceChange(); }

void UserLiveMgr::ChangeHearts(int hearts) {
  heartNumber_ = hearts;
  AnnounceChange();
  SaveCache();
}

}  // namespace ZtGame
