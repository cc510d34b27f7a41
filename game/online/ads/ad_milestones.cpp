/*
 * Counts the rewarded and interstitial ads seen on this device and reports an event when a count
 * reaches a configured milestone. The counters live in local preferences. Each impression raises
 * the counter of its own kind, and then that kind's lists and the lists for both kinds together
 * are compared with the new numbers.
 */
#include "game/online/ads/ad_milestones.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "framework/config/client_config_mgr.h"
#include "framework/storage/local_pref_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "platform/reporting/attribution_service.h"
#include "platform/social/social_service.h"

namespace ZtGame {
namespace {

// One configurable set of milestones. The setting holds several counts packed into a single
// integer, with base as the size of one place, so each count must be smaller than base. The event
// name is the prefix followed by the count.
struct MilestoneList {
  std::string_view setting;
  std::int64_t defaultValue;
  int base;
  std::string_view eventPrefix;
  bool forAttribution = false;
};

// The first default unpacks to 7, 5 and 4 views.
constexpr MilestoneList kRewardedLists[] = {
    {"admob_rewarded_watch_times", 4005007, 1000, "FBOnly_TG_ALL_RewardsView_"},
    {"admob_rewarded_watch_times_fortg2", 8012015, 1000, "FBOnly_TG2_ALL_RewardsView_"},
};
constexpr MilestoneList kInterstitialLists[] = {
    {"admob_interstitial_watch_times", 6008012, 1000, "FBOnly_TG_ALL_InterstitialAd"},
    {"admob_interstitial_watch_times_fortg2", 8012015, 1000, "FBOnly_TG2_ALL_InterstitialAd"},
};
constexpr MilestoneList kTotalLists[] = {
    {"admob_ad_watch_times", 8012015, 1000, "FBOnly_TG_ALL_AdsView_"},
    {"admob_ad_watch_times_fortg2", 8012015, 100, "FBOnly_TG2_ALL_AdsView_"},
    {"singular_ad_watch_times", 204081215, 100, "TG_ALL_AdsView_", true},
};

void ReportMilestones(std::span<const MilestoneList> lists, int count) {
  for (const MilestoneList& list : lists) {
    const std::int64_t value = ClientConfigMgr::Instance().GetBigIntValueWithKey(list.setting, list.defaultValue);
    // Only an exact match reports, so a milestone added by configuration below the current count
    // is not made up for later.
    if (std::ranges::count(GetTimesFromIntValue(value, list.base), count) == 0) continue;
    const std::string event = fmt::format("{}{}", list.eventPrefix, count);
    // A list goes either to the attribution service or to both analytics and the social service,
    // not to all three.
    if (list.forAttribution) {
      Services::Get<platform::AttributionService>().Event(event);
    } else {
      LogEventHelper::LogEvent(event);
      Services::Get<platform::SocialService>().LogAppEvent(event);
    }
  }
}

// Stores the new count before returning it, so that the sum for all ads already includes this
// view.
int CountUp(std::string_view key) {
  const int count = LocalPrefsHelper::GetInt(key) + 1;
  LocalPrefsHelper::SetInt(key, count);
  return count;
}

}  // namespace

std::vector<int> GetTimesFromIntValue(std::int64_t value, int base) {
  std::vector<int> times;
  // Peels off the lowest place first: 204081215 with base 100 gives 15, 12, 8, 4, 2. Zero or a
  // negative value gives an empty list, and base must be at least 2 for the loop to end.
  for (; value > 0; value /= base) times.push_back(static_cast<int>(value % base));
  return times;
}

void OnFirebaseAdImpressionToEvent(AdMobUnit unit) {
  using LocalPrefKeys::KEY_AD_INTERESTIAL;
  using LocalPrefKeys::KEY_AD_REWARD;
  if (unit == AdMobUnit::DefaultRewarded) ReportMilestones(kRewardedLists, CountUp(KEY_AD_REWARD));
  if (unit == AdMobUnit::DefaultInterstitial) ReportMilestones(kInterstitialLists, CountUp(KEY_AD_INTERESTIAL));
  // Must follow the two lines above: a third rewarded ad after two interstitials is checked as 3 +
  // 2 = 5. Each call is expected to have raised one counter, which holds because AdInit connects
  // only the rewarded and interstitial wrappers. For another unit the same total would be compared
  // again.
  ReportMilestones(kTotalLists, LocalPrefsHelper::GetInt(KEY_AD_REWARD) + LocalPrefsHelper::GetInt(KEY_AD_INTERESTIAL));
}

}  // namespace ZtGame
