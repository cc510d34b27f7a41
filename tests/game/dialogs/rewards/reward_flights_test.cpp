/*
 * Sends rewards flying to their counters and checks when the amounts are shown, granted and
 * reported as complete. A gain names the nodes that stand for it, the hub moves those nodes to a
 * registered counter, and the counter text or the player's assets are read while time is stepped.
 * Flights may lack a counter, be cut short or lose their nodes, and the tests pin down what still
 * has to happen in those cases. Coin bursts, rewards shown in place and the counter's own counting
 * are driven directly.
 */
#include "framework/events/zt_event_center.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/coin_collectors.h"
#include "game/dialogs/animation/player_asset_got_animation.h"
#include "tests/support/reward_fixture.h"

namespace ZtGame {
namespace {

using enum EnumTransformName;

class RewardFlightsTest : public tests::RewardFixture {
 protected:
  static PlayerAssetTextGotAnimation& AddCounter(EnumTransformName counter, EnumTransformName icon) {
    Node& node = Instantiate("RewardCounter", Scene());
    // Both the counter and its icon are registered, and this must happen before the flight, which
    // otherwise has nowhere to go and ends at once.
    TransformAssetManager::Instance().SetTransform(counter, node);
    TransformAssetManager::Instance().SetTransform(icon, node.At("ImageBg/ImageCoin"));
    return node.Require<PlayerAssetTextGotAnimation>();
  }

  // A gain that the named nodes stand for.
  static EventDataCollectionUserAsset Gain(int id, int amount, const std::vector<std::string>& names) {
    // The nodes must exist under the same names as in the event, since the names are what ties
    // them to the gain.
    for (const std::string& name : names) Hub().Layer().AddChild(name).SetLocalPosition({0, -300});
    return {.CollectionData = {{id, amount}}, .CollectionAssetWithNodeNames = {{id, names}}};
  }

  static int UnlimitedMinutes() {
    // Without an unlimited-lives entry the result is 0; otherwise it is the full length of the
    // period, not the time left.
    const auto lives = Assets().GetTimeTypeAssetItem(GoodsIDs::LifeInfiniteId);
    return lives ? static_cast<int>((lives->EndTime - lives->StartTime).TotalMinutes()) : 0;
  }
};

TEST_F(RewardFlightsTest, PearlsArriveInShares) {
  AddCounter(PlayerAssetPearl, PlayerPearl);
  const Task<> show = Hub().OnCollectionGoods(Gain(GoodsIDs::PearlId, 10, {"a", "b", "c"}), {});
  std::vector<std::string> shown;
  // The frame limit keeps a flight that does not end from hanging the test.
  for (int frame = 0; frame < 120 && !show.IsDone(); ++frame) {
    Step();
    if (shown.empty() || shown.back() != TextOf("RtkNumber")) shown.push_back(TextOf("RtkNumber"));
  }
  // Ten pearls on three nodes make shares of 10 / 3 = 3, and the last one brings the remaining 4:
  // 3, 6, 10.
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "3", "6", "10"}));
  EXPECT_TRUE(show.IsDone());
}

TEST_F(RewardFlightsTest, FlightsWithoutACounterEndAtOnce) {
  for (const int id : {GoodsIDs::CoinId, GoodsIDs::PearlId, GoodsIDs::LifeInfiniteId}) {
    const Task<> show = Hub().OnCollectionGoods(Gain(id, 60, {std::to_string(id)}), {});
    Step(2);
    EXPECT_TRUE(show.IsDone() && !show.IsCancelled()) << id;
  }
  // The lives are granted even though there was no counter to fly to.
  EXPECT_EQ(UnlimitedMinutes(), 60);
  StepSeconds(2.5f);
  EXPECT_EQ(NodesOnLayer(), 0);
}

TEST_F(RewardFlightsTest, UnlimitedLivesAreGrantedOnceHoweverTheFlightEnds) {
  AddCounter(PlayerAssetHeart, PlayerHeart);
  int completed = 0;
  const auto fly = [&] {
    EventDataCollectionUserAsset gain = Gain(GoodsIDs::LifeInfiniteId, 60, {"heart"});
    gain.OnCompleteAction = [&] { ++completed; };
    const Task<> show = Hub().OnCollectionGoodsFromEvent(gain);
    // Stops while the heart is still in the air, so each caller can decide how the flight ends.
    StepSeconds(0.6f);
    return show;
  };
  fly().Forget();
  EXPECT_EQ(UnlimitedMinutes(), 0);
  StepSeconds(1);
  EXPECT_EQ(UnlimitedMinutes(), 60);

  const Task<> cutShort = fly();
  // Switching the lobby page cuts the flight short. The hour is still granted, giving 120, but the
  // completion action does not run, so the count stays at 1.
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_SWITCH_LOBBY_PAGE, EventSwitchLobbyPage{});
  Step(3);
  EXPECT_TRUE(cutShort.IsDone() && !cutShort.IsCancelled());
  EXPECT_EQ(UnlimitedMinutes(), 120);
  EXPECT_EQ(completed, 1);

  fly().Forget();
  // The player is reloaded in mid-flight, and the third hour must be in the saved data.
  ReloadPlayer();
  EXPECT_EQ(UnlimitedMinutes(), 180);
}

TEST_F(RewardFlightsTest, BothCoinBurstsReportTheRunningTotal) {
  CoinCollectorBase* collectors[] = {&Instantiate("TenGoldCoins", Scene()).Add<TenGoldCoinCollector>(),
                                     &CoinCollector::Instance()};
  for (CoinCollectorBase* collector : collectors) {
    std::string log;
    const auto note = [&](bool isFirst, bool isLast, int value) {
      log += (isFirst ? "[" : " ") + std::to_string(value) + (isLast ? "]" : "");
    };
    collector
        ->WaitOnNotifyCoinCollect({.EndPos = {2, 4}, .OriginalValue = 100, .Add = 25, .OnMoveToDest = note},
                                  [&] { log += " done"; })
        .Forget();
    StepSeconds(2.2f);
    // Ten coins share 25, so each adds 25 / 10 = 2 and nine of them reach 118. The last coin
    // reports the exact total of 125, and only then is completion called.
    EXPECT_EQ(log, "[102 104 106 108 110 112 114 116 118 125] done");
  }
}

TEST_F(RewardFlightsTest, ABurstThatIsDestroyedStillCompletes) {
  Node& coins = Instantiate("TenGoldCoins", Scene());
  bool completed = false;
  coins.Add<TenGoldCoinCollector>().WaitOnNotifyCoinCollect({}, [&] { completed = true; }).Forget();
  StepSeconds(0.5f);
  // Destroyed in mid-burst; the callback must run all the same, or a caller waiting for it would
  // be stuck.
  coins.Destroy();
  Step(3);
  EXPECT_TRUE(completed);
}

TEST_F(RewardFlightsTest, RewardsInPlaceSkipUnknownGoodsAndRemoveThemselves) {
  Node& container = Scene().AddChild("Container");
  const Task<> show = Hub().PlayCollectionItemWithoutFlying(container, {{3001, 3}, {77, 1}, {3002, 0}});
  EXPECT_EQ(TextOf("txtNum"), "+3");
  StepSeconds(0.65f);
  EXPECT_TRUE(show.IsDone());
  // Unknown goods 77 gets no node, while the row with amount 0 does. The task is done before these
  // nodes have removed themselves.
  EXPECT_EQ(container.ChildCount(), 2);
  StepSeconds(1.5f);
  EXPECT_EQ(container.ChildCount(), 0);
}

TEST_F(RewardFlightsTest, ACounterCountsUpUntilItIsRefreshed) {
  auto& counter = AddCounter(PlayerAssetCoin, PlayerCoin);
  counter.OnPlayerAssetFirstArrive(50, 1);
  StepSeconds(1.1f);
  EXPECT_EQ(TextOf("RtkNumber"), "50");
  counter.OnPlayerAssetFirstArrive(50, 1);
  StepSeconds(0.3f);
  Assets().UpdateAssetQuantity(GoodsIDs::CoinId, 7);
  // The second count is still running towards 100 here. The refresh has to stop it, or it would
  // write over the 7 within the next second.
  counter.UpdateUI();
  StepSeconds(1);
  EXPECT_EQ(TextOf("RtkNumber"), "7");
}

}  // namespace
}  // namespace ZtGame
