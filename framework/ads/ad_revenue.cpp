/*
 * Turns single ad payments into analytics events by way of sums kept in the local preferences. One
 * sum runs on across days until it is large enough to report, the other belongs to a single day
 * and is compared with remote thresholds. Both are read, raised and written back on each payment,
 * so they survive a restart.
 */
#include "framework/ads/ad_revenue.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/config/ads_ltv_threshold_config.h"
#include "framework/config/remote_config_mgr.h"
#include "framework/storage/local_pref_keys.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "platform/clock.h"

namespace ZtFramework {
namespace {

constexpr double kReportedRevenue = 0.01;

void ReportRevenue(std::string_view event, double value, const std::string& currency) {
  LogEventHelper::LogEvent(event, {{"value", value}, {"currency", currency}});
}

// The stored text is the day, a bar and the total. Text from another day, missing text or an
// unreadable number gives 0, which is how the total starts afresh each day.
float StoredTotalOf(const std::string& day) {
  const std::string stored = LocalPrefsHelper::GetString(LocalPrefKeys::KEY_ONE_DAY_AD_REVENUE);
  if (!stored.starts_with(day + "|")) return 0;
  return engine::ParseNumber<float>(std::string_view(stored).substr(day.size() + 1)).value_or(0);
}

}  // namespace

void TroasFirebaseAdRevenueEvent(double value, const std::string& currency) {
  double sum =
      engine::ParseNumber<double>(LocalPrefsHelper::GetString(LocalPrefKeys::KEY_AD_TROAS)).value_or(0) + value;
  // With 0.008 stored, a payment of 0.003 reports 0.011 and leaves 0; below the limit the sum is
  // only stored.
  if (sum >= kReportedRevenue) ReportRevenue("Total_Ads_Revenue_001", std::exchange(sum, 0), currency);
  LocalPrefsHelper::SetString(LocalPrefKeys::KEY_AD_TROAS, fmt::format("{}", sum));
}

void TcpaFirebaseAdRevenueEvent(double value, const std::string& currency) {
  auto config = RemoteConfigMgr::Instance().GetValue<AdsLTVThresholdConfingWrapper>("AdsLTVThreshold");
  // Without thresholds the payment is not added to the day's total either.
  if (!config || config->adsLTVThresholdConfigs.empty()) return;
  const std::string today = platform::DeviceNow().ToString("yyyyMMdd");
  const float before = StoredTotalOf(today);
  const auto total = static_cast<float>(before + value);
  LocalPrefsHelper::SetString(LocalPrefKeys::KEY_ONE_DAY_AD_REVENUE, fmt::format("{}|{}", today, total));
  std::ranges::sort(config->adsLTVThresholdConfigs, {}, &AdsLTVThresholdConfig::threshold);
  for (const auto& [threshold, name] : config->adsLTVThresholdConfigs) {
    // The lower bound is excluded and the upper included, so a threshold already reached is not
    // reported again as the total grows. Going from 0.1 to 0.5 reports thresholds 0.2 and 0.5 but
    // not 0.1. The event carries the threshold as its value, not the payment.
    if (before < threshold && threshold <= total) ReportRevenue(name, threshold, currency);
  }
}

}  // namespace ZtFramework
