/*
 * Carries an ad from request to report for the wrappers of the separate formats. Request stores
 * the arriving ad and its response data, the wrappers then attach handlers to the ad's signals,
 * and those handlers call the Report methods here. Network answers and ad signals both pass
 * through Queue, so the wrapper's state changes on the main-thread queue. The reports read info_,
 * which describes the last load.
 */
#include "framework/ads/ad_mob_base.h"

#include <algorithm>

#include "framework/ads/ad_revenue.h"
#include "framework/events/zt_event_center.h"
#include "framework/telemetry/log_event_helper.h"
#include "platform/clock.h"

namespace ZtFramework {
namespace {

constexpr double kMaxShownSeconds = 120;

}  // namespace

AdMobBase::AdMobBase(AdMobUnit unit, std::string unitId)
    : AdmobPlacementId(AdConfig::Instance().AndroidAdmobPlacementDic.at(unit)),
      unit_(unit),
      unitId_(std::move(unitId)) {}

// The lifetime is checked when the queue reaches the action, not when it is added, so an action
// whose wrapper has gone in the meantime is dropped.
void AdMobBase::Queue(Action action) {
  MainThreadCall::AddCall([alive = Lifetime(this), action = std::move(action)] {
    if (!alive.IsOver()) action();
  });
}

void AdMobBase::Request(platform::AdFormat format, std::vector<std::string> keywords,
                        std::function<void(int)> onLoaded) {
  OnAdRequest.Emit(unit_);
  const auto answer = [this, onLoaded](std::shared_ptr<platform::Ad> ad, int errorCode) {
    Queue([=, this] {
      // ad_ and info_ must be set before onLoaded, which reads both; a failed load clears them.
      ad_ = ad;
      info_ = ad ? ad->response : platform::AdResponseInfo{};
      onLoaded(errorCode);
    });
  };
  Services::Get<platform::AdNetwork>().Load({format, unitId_, std::move(keywords)}, answer);
}

void AdMobBase::ReportOpened() {
  // ReportClosed measures from this moment, so the opening has to be reported first.
  playingAdStart_ = platform::Now();
  ReportOpen(0, "", 0);
}

void AdMobBase::ReportOpen(float amount, Text kind, int errorCode) {
  OnAdOpen.Emit(unit_, info_.adSourceId, info_.responseId, amount, kind, errorCode);
}

void AdMobBase::ReportClosed() {
  // The time shown is capped: an ad left open for 300 seconds is reported as 120.
  const double seconds = std::min((platform::Now() - playingAdStart_).TotalSeconds(), kMaxShownSeconds);
  OnAdClose.Emit(unit_, info_.adSourceId, info_.responseId, static_cast<float>(seconds));
}

void AdMobBase::OnAdImpressionRecorded(std::string_view formatEvent) {
  LogEventHelper::LogEvent("AdMobDidImpression");
  LogEventHelper::LogEvent(formatEvent);
  OnAdImpressionToEvent.Emit(unit_);
}

void AdMobBase::OnAdPaid(const platform::AdValue& value) {
  // A payment of 2,500 micros becomes 0.0025 here, while OnAdEarn and OnImpressionRevenue below
  // pass on the 2,500.
  const double revenue = static_cast<double>(value.micros) / kMicrosPerUnit;
  AdImpressionRevenueEvent.Emit(unit_, info_.adSourceId, revenue, value.currencyCode);
  TroasFirebaseAdRevenueEvent(revenue, value.currencyCode);
  TcpaFirebaseAdRevenueEvent(revenue, value.currencyCode);
  OnAdEarn.Emit(unit_, info_.adSourceId, info_.responseId, static_cast<float>(value.micros), value.currencyCode);
  OnImpressionRevenue.Emit(unit_, info_.adSourceId, static_cast<float>(value.micros), value.currencyCode);
  ZtEventCenter::Instance().PostEvent(ZtBaseEventType::E_AD_ON_REWARD_EARNED, info_.adapterClassName, value);
}

}  // namespace ZtFramework
