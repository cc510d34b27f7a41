/*
 * Reads and changes the two ad records kept in the user cache. The classes hold no state of their
 * own, and each change is followed by SaveCache.
 */
#include "game/online/ads/ad_business_data.h"

#include "game/data/user/user_cache_mgr.h"

namespace ZtGame {
namespace {

PInterstitialAdCache& Interstitials() { return UserCacheMgr::Instance().GetInterstitialAdCache(); }
PRewardAdCache& Rewarded() { return UserCacheMgr::Instance().RewardAdCache(); }

}  // namespace

int InterstitialAdBusinessData::GetAdWeight() const { return Interstitials().weight(); }

void InterstitialAdBusinessData::AddWeight(int weight) {
  // The sum is not clamped: an ad shown at weight 130 leaves 30 towards the next one.
  Interstitials().set_weight(GetAdWeight() + weight);
  UserCacheMgr::Instance().SaveCache();
}

void RewardAdBusinessData::SaveTouch() {
  Rewarded().set_playusead(true);
  UserCacheMgr::Instance().SaveCache();
}

bool RewardAdBusinessData::IsTouchRewardAd() const { return Rewarded().playusead(); }

void RewardAdBusinessData::SaveTime(std::int64_t milliseconds) {
  if (milliseconds <= 0) return;
  Rewarded().set_sumtime(Rewarded().sumtime() + milliseconds);
  Rewarded().set_number(Rewarded().number() + 1);
  UserCacheMgr::Instance().SaveCache();
}

float RewardAdBusinessData::GetAverageTime() const {
  if (Rewarded().number() == 0) return -1;
  // The casts keep the fraction: 45000 ms over 2 views gives 45 / 2 = 22.5 seconds.
  return static_cast<float>(Rewarded().sumtime()) / 1000 / static_cast<float>(Rewarded().number());
}

}  // namespace ZtGame
