#include "platform/ads/local_ad.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kCountDownSeconds = 3;
constexpr int kInternalError = 1;
constexpr int kFactCount = 6;
constexpr std::int64_t kMicrosPerImpression = 4000;

void ShowSeaFact(Node& card) {
  const int fact = Random::Cosmetic().Range(1, kFactCount + 1);
  card.At<Text>("Card/Fact").SetKey(fmt::format("stand_in_ad_fact_{}", fact));
  card.At<Image>("Card/Star").SetSprite(fmt::format("stand_in_ad_star_{}", fact));
  // Runs on real time because the card is shown while the game stands still.
  TweenRotate(card.At("Card/Rays"), -40.0f, kCountDownSeconds).SetEase(Ease::Linear).SetTimeMode(TimeMode::Real);
  TweenMoveBy(card.At("Card/Star"), Space::Local, {0, 22}, 0.75f)
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, LoopMode::Yoyo)
      .SetTimeMode(TimeMode::Real);
}

}  // namespace

void LocalAd::Show() {
  // Marked as used before anything can fail, so an ad that failed to show cannot be tried again.
  if (std::exchange(used_, true)) return;
  if (failsToShow_) return onFailedToShow.Emit(kInternalError);
  if (format_ == AdFormat::Banner) {
    sheet_.emplace("StandInBanner", SystemSheet::Game::RunsOn);
  } else {
    sheet_.emplace("StandInAd", SystemSheet::Game::StandsStill);
    sheet_->OnClick("Close", this, [this] { Close(); });
    sheet_->Root().At("Footer/RewardNote").SetActive(format_ == AdFormat::Rewarded);
    ShowSeaFact(sheet_->Root());
    CountDown().Forget();
  }
  sheet_->OnClick("Card", this, [this] { onClicked.Emit(); });
  onOpened.Emit();
  onImpression.Emit();
  // 4000 micros are 0.004 dollars.
  onPaid.Emit({.micros = kMicrosPerImpression, .currencyCode = "USD"});
}

Task<> LocalAd::CountDown() {
  Node& root = sheet_->Root();
  TweenFill(root.At<Image>("Footer/Track/Fill"), 1, kCountDownSeconds)
      .SetEase(Ease::Linear)
      .SetTimeMode(TimeMode::Real);
  for (int left = kCountDownSeconds; left > 0; --left) {
    root.At<Text>("Footer/Seconds").SetText(std::to_string(left));
    co_await DelayRealTime(1);
    // Close may have destroyed the sheet during the wait, and root with it. Leaving here also
    // means that a card closed early gives no reward.
    if (!sheet_) co_return;
  }
  if (format_ == AdFormat::Rewarded) onReward.Emit(1, "reward");
  Close();
}

void LocalAd::Close() {
  if (!sheet_) return;
  // The sheet goes first, so handlers of onClosed find the ad off the screen.
  sheet_.reset();
  onClosed.Emit();
}

}  // namespace platform
