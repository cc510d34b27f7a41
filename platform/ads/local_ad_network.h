#pragma once

#include "platform/ads/ad_network.h"

namespace platform {

// The desktop stand-in: it contacts nobody and shows cards of our own. The deploy settings "ads.rewarded",
// "ads.interstitial" and "ads.banner" are each "fill", "no_fill" or "fail_to_show"; "ads.consent" is "none", "form",
// "error" or "form_error".
class LocalAdNetwork : public AdNetwork, public engine::Object {
 public:
  void UpdateConsent(ConsentCallback done) override;
  bool IsConsentFormAvailable() const override;
  void ShowConsentFormIfRequired(ConsentCallback dismissed) override;

  void Start(engine::Action started) override { Later(0, std::move(started)); }
  void SetTestDevices(std::vector<std::string>) override {}  // Every ad here is a test ad.
  bool Serves(AdFormat format) const override;
  void Load(const AdRequest& request, LoadCallback done) override;

 private:
  void Later(float seconds, engine::Action action);

  int responses_ = 0;
};

}  // namespace platform
