/*
 * Runs the interstitial, rewarded and banner ads on top of the base's Request and Listen. A load
 * stores the ad, its handlers are attached once it has arrived, and showing it sets off the
 * reports and the caller's callback. Interstitials and rewarded ads follow their load in
 * LoadAdStatus, while the banner remembers only whether it is wanted.
 */
#include "framework/ads/ad_wrappers.h"

#include "framework/events/zt_event_center.h"
#include "platform/clock.h"

namespace ZtFramework {

using platform::AdFormat;
using platform::AdValue;

bool AdMobInterstitial::LoadInterstitialAd() {
  // The status stays Loaded while an ad is on screen, so the next load has to wait until that ad
  // has ended or DestroyAd has run.
  if (LoadAdStatus != LoadStatus::None || CanShow()) return false;
  LoadAdStatus = LoadStatus::Loading;
  Request(AdFormat::Interstitial, {}, [this](int errorCode) { OnAdLoad(errorCode); });
  return true;
}

void AdMobInterstitial::OnAdLoad(int errorCode) {
  LoadAdStatus = ad_ ? LoadStatus::Loaded : LoadStatus::None;
  if (!ad_) return OnAdLoadedError.Emit(unit_, errorCode);
  ReportLoaded();
  Listen(ad_->onClicked, [this] { ReportClicked(); });
  Listen(ad_->onImpression, [this] { OnAdImpressionRecorded("AdMobInterstitialDidImpression"); });
  Listen(ad_->onPaid, [this](const AdValue& value) { OnAdPaid(value); });
}

bool AdMobInterstitial::ShowInterstitialAd(AdCallback callback) {
  // A second call during a show would attach a second set of handlers to the same ad, and each
  // would call back.
  if (onScreen_ || !CanShow()) return false;
  // The state is reset before the callback runs, so the status no longer holds back a load that
  // the callback starts.
  const auto end = [this, callback](bool shown) {
    onScreen_ = false;
    LoadAdStatus = LoadStatus::None;
    callback(shown);
  };
  // These handlers are attached at the show and not at the load because they carry this call's
  // callback.
  Listen(ad_->onOpened, [this] { ReportOpened(); });
  Listen(ad_->onFailedToShow, [this, end](int errorCode) {
    ReportOpen(0, "", errorCode);
    end(false);
  });
  Listen(ad_->onClosed, [this, end] {
    ReportClosed();
    end(true);
  });
  onScreen_ = true;
  ad_->Show();
  return true;
}

void AdMobInterstitial::DestroyAd() {
  ad_.reset();
  onScreen_ = false;
  // A load under way keeps its Loading status, since its answer is still to come and will set the
  // status itself.
  if (LoadAdStatus == LoadStatus::Loaded) LoadAdStatus = LoadStatus::None;
}

bool AdMobRewarded::LoadRewardedAd() {
  if (ad_ && (LoadAdStatus != LoadStatus::None || CanShow())) return false;
  LoadAdStatus = LoadStatus::Loading;
  loadingStartTime_ = platform::Now();
  Request(AdFormat::Rewarded, {"iexefp-dfaxl-ixyccr"},
          [this](int errorCode) { ad_ ? OnAdLoad() : OnAdLoadFailed(errorCode); });
  return true;
}

void AdMobRewarded::OnAdLoad() {
  Listen(ad_->onOpened, [this] { ReportOpened(); });
  Listen(ad_->onImpression, [this] { OnAdImpressionRecorded("AdMobRewardedDidImpression"); });
  Listen(ad_->onPaid, [this](const AdValue& value) { OnAdPaid(value); });
  Listen(ad_->onFailedToShow, [this](int errorCode) {
    LoadAdStatus = LoadStatus::None;
    ReportOpen(0, "", errorCode);
  });
  Listen(ad_->onClicked, [this] {
    LoadAdStatus = LoadStatus::None;
    ReportClicked();
  });
  Listen(ad_->onClosed, [this] {
    // After a click a newer ad may already have been loaded into ad_. Loaded together with
    // CanShow() then describes that newer ad and must stay.
    if (LoadAdStatus == LoadStatus::Loaded && !CanShow()) LoadAdStatus = LoadStatus::None;
    shownAd_.reset();
    ReportClosed();
  });
  ReportLoaded();
  LoadAdStatus = LoadStatus::Loaded;
  ZtEventCenter::Instance().PostEvent(ZtBaseEventType::E_AD_INNER_ADMOB_REWARD_LOADED, unit_,
                                      info_.latencyMilliseconds);
}

void AdMobRewarded::OnAdLoadFailed(int errorCode) {
  LoadAdStatus = LoadStatus::None;
  const auto seconds = static_cast<float>((platform::Now() - loadingStartTime_).TotalSeconds());
  ZtEventCenter::Instance().PostEventAsync(ZtBaseEventType::E_AD_INNER_ADMOB_REWARD_FAILED_TO_LOAD, unit_, seconds);
  OnAdLoadedError.Emit(unit_, errorCode);
}

void AdMobRewarded::ShowRewardedAd(AdCallback callback) {
  if (CanShow()) {
    Listen(ad_->onReward, [this, callback](float amount, const std::string& kind) {
      ReportOpen(amount, kind, 0);
      callback(true);
    });
    // A load started after a click replaces ad_, so this second reference keeps the ad on screen
    // alive until it closes.
    shownAd_ = ad_;
    return ad_->Show();
  }
  // A load started here sets Loading before it returns, so the next line answers false to this
  // caller too; the ad serves a later call.
  if (LoadAdStatus == LoadStatus::None) LoadRewardedAd();
  if (LoadAdStatus == LoadStatus::Loading) callback(false);
}

void AdMobBanner::ShowBannerView() {
  shown_ = true;
  ad_.reset();
  Request(AdFormat::Banner, {}, [this](int) {
    // The banner may have been hidden while it was loading, in which case the ad that arrives is
    // dropped unseen.
    if (!shown_) ad_.reset();
    if (!ad_) return;
    Listen(ad_->onPaid, [this](const AdValue& value) { OnAdPaid(value); });
    ad_->Show();
  });
}

void AdMobBanner::HideBannerView() {
  shown_ = false;
  ad_.reset();
}

}  // namespace ZtFramework
