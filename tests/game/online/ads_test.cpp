/*
 * Takes ads through loading, showing and reporting. Posted events trigger the loads, the Ask
 * helpers request a show, and each answer is added to one list, which thus tells both how and how
 * often the requests were answered. Reports go to the recording analytics; taking them also
 * empties the record, so a test can drop what came before the part it checks.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/templates/templates.h"
#include "framework/ads/ad_mgr.h"
#include "framework/ads/ad_revenue.h"
#include "framework/config/remote_config_mgr.h"
#include "framework/events/zt_event_center.h"
#include "framework/storage/local_prefs_helper.h"
#include "framework/telemetry/log_event_helper.h"
#include "game/app/game_start.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/zt_event_type.h"
#include "game/online/ads/ad_business_data.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/ads/ad_funnel.h"
#include "game/online/ads/ad_init.h"
#include "game/online/ads/ad_milestones.h"
#include "game/online/ads/reward_ad_button.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "tests/support/player_fixture.h"
#include "tests/support/recording_analytics.h"

namespace ZtGame {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class AdsTest : public tests::PlayerFixture {
 protected:
  AdsTest() {
    RegisterGame();
    LogEventHelper::SetInited();
    // Fixes the memory at 8 GiB, whatever machine runs the test. The shift needs 64 bits, as the
    // result does not fit into 32.
    platform::ThisDevice().FixedAvailableMemory = std::int64_t{8} << 30;
  }

  static void StartAds() {
    Scene().AddChild("Ads").Add<AdInit>();
    Step(5);
  }
  // The second after the event gives an ad that fills time to arrive.
  static void Load(ZtEventType trigger) {
    ZtEventCenter::Instance().PostEvent(trigger);
    StepSeconds(1);
  }
  static Node* OnScreen(std::string_view path) { return World::Instance().FindActive(path); }

  void AskForRewarded() { AdExtention::ShowRewardedAdInGame(AdRewardedShowScenes::None, Scene(), Answer()); }
  void AskForInterstitial() {
    AdExtention::ShowInterstitialAdInGame(AdInterstitialShowScenes::GameOver, "game_over", Scene(), Answer());
  }
  AdCallback Answer() {
    // Adds an entry instead of setting a flag, so a callback that ran twice would show.
    return [this](bool outcome) { answers_.push_back(outcome); };
  }

  // Set up before the constructor body runs, so the recording is in place when RegisterGame is
  // called.
  tests::RecordingAnalytics& analytics_ = tests::RecordingAnalytics::Install();
  std::vector<bool> answers_;
};

TEST_F(AdsTest, ARewardComesOnceAfterTheCountDownAndNeverAfterAnEarlyClose) {
  StartAds();
  // Nothing has been loaded yet, so the answer is an immediate false.
  AskForRewarded();
  EXPECT_THAT(answers_, ElementsAre(false));

  Load(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD);
  AskForRewarded();
  // The game stands still under the ad, so the ad's count down must not depend on the scaled time.
  EXPECT_EQ(Time::Scale(), 0);
  Click(*OnScreen("StandInAd/Close"));
  StepSeconds(5);
  // An early close gives no answer at all: this false is still the one from the first request,
  // even after the count down would have ended.
  EXPECT_THAT(answers_, ElementsAre(false));
  EXPECT_EQ(Time::Scale(), 1);

  Load(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD);
  AskForRewarded();
  Click(*OnScreen("StandInAd/Card"));
  Load(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD);  // The click has freed the slot while its ad still runs.
  StepSeconds(5);
  EXPECT_THAT(answers_, ElementsAre(false, true));
  EXPECT_FALSE(OnScreen("StandInAd"));
  // The ad loaded while the other was running is still there to be used.
  EXPECT_TRUE(AdExtention::CanUseRewardAd());
}

TEST_F(AdsTest, AFailingRewardedLoadIsTriedFourTimesForEachTrigger) {
  Set("ads.rewarded=no_fill");
  StartAds();
  int requests = 0;
  AdMgr::DefaultRewardedInstance().OnAdRequest.Connect({}, [&](AdMobUnit) { ++requests; });
  for (const int expected : {4, 8}) {
    Load(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD);
    // This trigger falls among the retries of the one before and must add no requests: each round
    // makes 4, so the total goes from 4 to 8.
    Load(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD);
    StepSeconds(120);
    EXPECT_EQ(requests, expected);
  }
}

TEST_F(AdsTest, TheWeightPacesInterstitialsAndAFailedShowFreesTheSlot) {
  Set("ads.interstitial=fail_to_show");
  Cache().LevelPassed(19);
  StartAds();
  auto& weight = InterstitialAdBusinessData::Instance();
  Load(ZtEventType::E_AD_INNER_ADMOB_INTERSTITIAL_PRELOADED);
  // A shown interstitial costs 100 of weight. At 99 the request is refused; 99 + 121 = 220 is
  // enough; a show that fails costs nothing, and one that succeeds leaves 120.
  weight.AddWeight(99);
  AskForInterstitial();
  EXPECT_THAT(answers_, ElementsAre(false));

  weight.AddWeight(121);
  AskForInterstitial();
  Step(2);
  EXPECT_EQ(weight.GetAdWeight(), 220);

  Set("ads.interstitial=fill");
  Load(ZtEventType::E_AD_INNER_ADMOB_INTERSTITIAL_PRELOADED);
  AskForInterstitial();
  StepSeconds(4);
  EXPECT_EQ(weight.GetAdWeight(), 120);

  Load(ZtEventType::E_AD_INNER_ADMOB_INTERSTITIAL_PRELOADED);
  // With 120 of weight and a loaded ad, the item is what turns the last request down.
  Assets().AddItemQuantity(GoodsIDs::NoAd, 1);
  AskForInterstitial();
  EXPECT_THAT(answers_, ElementsAre(false, false, true, false));
}

TEST_F(AdsTest, AConsentErrorStillStartsAdsButTooLittleMemoryDoesNot) {
  Set("ads.consent=error");
  // The limit counts in MiB: 16384 is 16 GiB, twice the memory set in the constructor. A limit
  // that had become 0 would let the device pass.
  WriteTable("clientconfig", R"([{"Key": "device_memory_limits", "Value": 16384}])");  // Wraps to 0 in 32 bits.
  analytics_.Take();
  StartAds();
  Load(ZtEventType::E_TRIGGER_REWARDAD_TO_LOAD);
  // The start of the SDK is reported despite the consent error, and the memory check comes after
  // it.
  EXPECT_THAT(analytics_.Take(), ElementsAre("Europe_request", "Europe_response", "Europe_from_error",
                                             "admob_sdk_init_start flow_seq=01", "device_memory_is_lower"));
  EXPECT_FALSE(AdExtention::CanUseRewardAd());
}

TEST_F(AdsTest, TheBadgeShowsLoadingReadyAndOffline) {
  StartAds();
  Instantiate("AdBadge", Scene());
  EXPECT_TRUE(OnScreen("loadingAd"));
  StepSeconds(1);
  EXPECT_TRUE(OnScreen("useAd") && !OnScreen("loadingAd"));
  // Being offline outweighs the ad that is already loaded.
  platform::ThisDevice().InternetReachability = platform::Reachability::NotReachable;
  Step();
  EXPECT_TRUE(OnScreen("noWifi") && !OnScreen("useAd"));
}

TEST_F(AdsTest, TheFreeLifeButtonThawsAndLeavesLoadingWhenTheAdHasCome) {
  using State = RewardAdButton::EButtonState;
  StartAds();
  // Free lives are blocked for 3 seconds. The click after 5 seconds is accepted but finds no ad
  // and starts loading; one second later the next click shows it.
  Cache().UpdateFreeLiveCache(platform::Now().AddSeconds(3).ToBinary());
  Node& node = Instantiate("FreeLiveRewardAdButton", Scene());
  const auto& button = node.Require<RewardAdButton>();
  Click(node);
  EXPECT_EQ(button.ButtonState(), State::Freeze);
  StepSeconds(5);
  Click(node);
  EXPECT_EQ(button.ButtonState(), State::Loading);
  StepSeconds(1);
  Click(node);
  EXPECT_TRUE(OnScreen("StandInAd"));
}

TEST_F(AdsTest, RevenueIsReportedByTheHundredthAndByDailyThresholds) {
  // Payments are added up until they reach 0.01. The first two make 0.008 and report nothing; the
  // third makes 0.012, which is reported whole, and the stored sum returns to 0.
  for (int i = 0; i < 3; ++i) TroasFirebaseAdRevenueEvent(0.004, "USD");
  EXPECT_THAT(analytics_.Take(), ElementsAre("Total_Ads_Revenue_001 value=0.012 currency=USD"));
  EXPECT_EQ(LocalPrefsHelper::GetString("ad_troas"), "0");

  // The higher threshold is listed first, yet the lower one must be reported first.
  Set(R"(remote_config.values={"AdsLTVThreshold": {"adsLTVThresholdConfigs":
      [{"threshold": 0.05, "name": "high"}, {"threshold": 0.01, "name": "low"}]}})");
  RemoteConfigMgr::Instance().Initialize();
  Step(5);
  analytics_.Take();
  // The day's sum goes 0.009, 0.059, 0.109. The second payment passes both thresholds at once, and
  // the third reports nothing, as each counts once a day. After 24 hours the sum starts again, and
  // 0.02 passes the lower one alone. The reported value is the threshold, not the sum.
  for (const double payment : {0.009, 0.05, 0.05}) TcpaFirebaseAdRevenueEvent(payment, "USD");
  PassMinutes(24 * 60);
  TcpaFirebaseAdRevenueEvent(0.02, "USD");
  EXPECT_THAT(analytics_.Take(), ElementsAre("low value=0.01 currency=USD", "high value=0.05 currency=USD",
                                             "low value=0.01 currency=USD"));
}

TEST_F(AdsTest, ImpressionMilestonesComeFromDigitGroups) {
  WriteTable("clientconfig", R"([{"Key": "admob_interstitial_watch_times", "Value": 3006}])");
  // Dividing by 100 cuts the number into pairs of digits from the right: 8|01|20|15 gives 15, 20,
  // 1 and 8.
  EXPECT_THAT(GetTimesFromIntValue(8012015, 100), ElementsAre(15, 20, 1, 8));
  for (int i = 0; i < 6; ++i) OnFirebaseAdImpressionToEvent(AdMobUnit::DefaultInterstitial);
  // These bring the count over both kinds to 6 + 2 = 8. Other marks may be reported on the way, so
  // the check asks just for these two.
  for (int i = 0; i < 2; ++i) OnFirebaseAdImpressionToEvent(AdMobUnit::DefaultRewarded);
  EXPECT_THAT(analytics_.Take(), IsSupersetOf({"FBOnly_TG_ALL_InterstitialAd6", "FBOnly_TG_ALL_AdsView_8"}));
}

TEST_F(AdsTest, OnlyTheRewardedSlotReportsTheLaterFunnelMarks) {
  AdFunnel::OnTriggerTouchAdBtn("admob_enter_scene", AdMobUnit::DefaultBanner);
  AdFunnel::OnTriggerTouchAdBtn("admob_enter_scene", AdMobUnit::DefaultRewarded);
  // One event for two calls: the banner has left none.
  EXPECT_THAT(analytics_.Take(), ElementsAre(testing::HasSubstr("flow_seq=07")));
}

}  // namespace
}  // namespace ZtGame
