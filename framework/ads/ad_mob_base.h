#pragma once

#include <memory>
#include <string>

#include "engine/core/strings.h"
#include "framework/ads/ad_config.h"
#include "platform/ads/ad_network.h"
#include "platform/date_time.h"

namespace ZtFramework {

// Wraps the ad of one slot: turns the network's events into hooks and reports what each impression earns.
class AdMobBase : public Object {
 public:
  using Text = const std::string&;

  AdMobBase(AdMobUnit unit, std::string unitId);

  std::string AdmobPlacementId;

  // Where a hook has two texts after the unit, they are the ad source's id and the response's.
  Signal<AdMobUnit> OnAdRequest;
  Signal<AdMobUnit, Text, Text> OnAdLoadedSuccess;
  Signal<AdMobUnit, int> OnAdLoadedError;
  // Opened, failed to show or rewarded: the reward's amount and kind, and the error code.
  Signal<AdMobUnit, Text, Text, float, Text, int> OnAdOpen;
  // The seconds shown.
  Signal<AdMobUnit, Text, Text, float> OnAdClose;
  Signal<AdMobUnit, Text, Text> OnAdClick;
  // These two give micros of the currency, the third whole units.
  Signal<AdMobUnit, Text, Text, float, Text> OnAdEarn;
  Signal<AdMobUnit, Text, float, Text> OnImpressionRevenue;
  Signal<AdMobUnit, Text, double, Text> AdImpressionRevenueEvent;
  Signal<AdMobUnit> OnAdImpressionToEvent;

 protected:
  // The wrapper of the slot's present unit id, made on first use.
  template <class Wrapper>
  static Wrapper& InstanceFor(AdMobUnit unit) {
    const std::string& unitId = AdConfig::Instance().AndroidAdUnitIdDic.at(unit);
    return Instances<Wrapper>::Instance().byUnitId.try_emplace(unitId, unit, unitId).first->second;
  }

  // Sends the request. `onLoaded` runs from the main-thread queue, with the ad held, or with none and the error code.
  void Request(platform::AdFormat format, std::vector<std::string> keywords, std::function<void(int)> onLoaded);
  // Runs `handler` from the main-thread queue whenever the held ad fires `signal`.
  template <class... Args, class Handler>
  void Listen(Signal<Args...>& signal, Handler handler) {
    signal.Connect(this, [this, handler](Args... args) { Queue([=] { handler(args...); }); });
  }
  void Queue(Action action);
  bool CanShow() const { return ad_ && ad_->CanShow(); }

  void ReportLoaded() { OnAdLoadedSuccess.Emit(unit_, info_.adSourceId, info_.responseId); }
  void ReportOpened();
  void ReportOpen(float amount, Text kind, int errorCode);
  void ReportClosed();
  void ReportClicked() { OnAdClick.Emit(unit_, info_.adSourceId, info_.responseId); }
  void OnAdImpressionRecorded(std::string_view formatEvent);
  void OnAdPaid(const platform::AdValue& value);

  const AdMobUnit unit_;
  std::shared_ptr<platform::Ad> ad_;
  // Of the last ad loaded.
  platform::AdResponseInfo info_;

 private:
  template <class Wrapper>
  struct Instances : Singleton<Instances<Wrapper>> {
    NameMap<Wrapper> byUnitId;
  };

  const std::string unitId_;
  platform::DateTime playingAdStart_;
};

}  // namespace ZtFramework
