/*
 * Starts the ad network and logs the start and end of each interstitial around the slot's own
 * wrapper.
 */
#include "framework/ads/ad_mgr.h"

#include "framework/startup/global_info.h"
#include "framework/telemetry/enum_mt_operate_type.h"
#include "framework/telemetry/log_event_helper.h"
#include "framework/telemetry/mt_operation_manager.h"

namespace ZtFramework {

void AdMgr::Initialize() {
  LogEventHelper::LogEvent("admob_sdk_real_init");
  auto& network = Services::Get<platform::AdNetwork>();
  network.Start([] { LogEventHelper::LogEvent("admob_sdk_init_complete"); });
  network.SetTestDevices(TestMobileDeviceIds::Instance().TestDeviceIds);
}

// The wrapper returns false without calling back when it has nothing to show, so this method makes
// that call itself; otherwise the wrapper calls the lambda once the ad has closed or failed.
bool AdMgr::ShowInterstitialAd(AdMobUnit unit, AdCallback callback) {
  const bool shown = InterstitialInstance(unit).ShowInterstitialAd([callback](bool closed) {
    LogEventHelper::LogEvent("ads_popup_end");
    callback(closed);
  });
  if (shown) LogEventHelper::LogEvent("ads_popup_start");
  MTOperationManager::GetInstance().LogEvent(EnumMTOperateType::AD_INTERESTITIAL_SHOW, 0, shown ? 1 : 2);
  if (!shown) callback(false);
  return shown;
}

}  // namespace ZtFramework
