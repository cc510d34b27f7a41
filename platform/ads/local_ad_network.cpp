/*
 * Answers consent and ad requests from the deploy settings. The answers go through Later, which
 * keeps callbacks out of the request itself, as AdNetwork demands. Load ends in an error code or
 * in a LocalAd that already knows whether its showing will fail.
 */
#include "platform/ads/local_ad_network.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "platform/ads/local_ad.h"
#include "platform/deploy_settings.h"
#include "platform/device.h"

namespace platform {
namespace {

constexpr int kNetworkError = 2;
constexpr int kNoFill = 3;

const std::string& OutcomeOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return Deploy().Text("ads.banner");
    case AdFormat::Rewarded: return Deploy().Text("ads.rewarded");
    default: return Deploy().Text("ads.interstitial");
  }
}

}  // namespace

void LocalAdNetwork::Later(float seconds, engine::Action action) {
  engine::DelayedCall(this, seconds, std::move(action), engine::TimeMode::Real);
}

void LocalAdNetwork::UpdateConsent(ConsentCallback done) {
  Later(0, [done] { done(Deploy().Text("ads.consent") == "error"); });
}

// The prefix also matches "form_error", where a form exists but showing it fails.
bool LocalAdNetwork::IsConsentFormAvailable() const { return Deploy().Text("ads.consent").starts_with("form"); }

// The stand-in collects nothing, so its form is never required.
void LocalAdNetwork::ShowConsentFormIfRequired(ConsentCallback dismissed) {
  Later(0, [dismissed] { dismissed(Deploy().Text("ads.consent") == "form_error"); });
}

bool LocalAdNetwork::Serves(AdFormat format) const {
  // "fail_to_show" counts as served, because the load succeeds and only Show fails.
  return OutcomeOf(format) == "fill" || OutcomeOf(format) == "fail_to_show";
}

void LocalAdNetwork::Load(const AdRequest& request, LoadCallback done) {
  const double seconds = Deploy().Number("ads.load_seconds");
  // The format is copied, as the request is only a reference and may be gone when the timer fires.
  // Reachability and outcome are read after the wait.
  Later(static_cast<float>(seconds), [this, seconds, format = request.format, done] {
    if (ThisDevice().InternetReachability == Reachability::NotReachable) return done(nullptr, kNetworkError);
    if (!Serves(format)) return done(nullptr, kNoFill);
    auto ad = std::make_shared<LocalAd>(format, OutcomeOf(format) == "fail_to_show");
    // Only filled requests use up a number; a wait of 1.5 seconds is reported as 1500 ms.
    ad->response = {fmt::format("local-{}", ++responses_), "local", "LocalAdNetwork", std::llround(seconds * 1000)};
    done(std::move(ad), 0);
  });
}

}  // namespace platform
