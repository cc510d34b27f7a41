// The hub's collected-goods show.
#include "engine/core/scope_exit.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/ids/asset_names.h"
#include "game/data/transform_asset_manager.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/animation/coin_collectors.h"
#include "game/dialogs/animation/item_move_collector.h"
#include "game/dialogs/animation/player_asset_got_animation.h"
#include "game/dialogs/animation/reward_counters.h"

namespace ZtGame {
namespace {

constexpr float kStartDelay = 0.22f;
constexpr Vec2 kCoinSize{89};
constexpr Vec2 kPearlSize{74};
constexpr float kPearlSpacing = 0.1f;
constexpr float kCoinParticleScale = 25;
constexpr float kCoinParticleSeconds = 5.2f;

// The goods are granted before they are shown.
AnimationMoboManager::AssetSnapshot HeldBefore(const std::map<int, std::int64_t>& gains) {
  AnimationMoboManager::AssetSnapshot held;
  for (const auto& [id, amount] : gains) {
    const bool isChest = id == Const::CONTEST_TREASURECHEST_ID || id == Const::LEVEL_FAKE_CHEST;
    // These ids get no entry in the snapshot.
    if (isChest || GoodsMgr::Instance().IsTimeGood(id)) continue;
    // With 130 coins now and a gain of 30, the snapshot says 100.
    held[id] = static_cast<int>(UserAssetMgr::Instance().GetAssetQuantity(id) - amount);
  }
  return held;
}

// Those of the nodes that stand for the goods which are there.
std::vector<Node*> NodesOf(const EventDataCollectionUserAsset& collectData, int goodsId, const Node& layer) {
  std::vector<Node*> nodes;
  const auto names = collectData.CollectionAssetWithNodeNames.find(goodsId);
  if (names == collectData.CollectionAssetWithNodeNames.end()) return nodes;
  for (const std::string& name : names->second) {
    // Names that are no longer found under the layer are skipped, so the result can be shorter
    // than the list, or empty.
    if (Node* node = layer.Find(name)) nodes.push_back(node);
  }
  return nodes;
}

void FadeAway(Node& standIn) {
  // The labels vanish at once, while the rest fades for 0.3 s before the node goes.
  for (Text* label : standIn.GetAllInChildren<Text>()) label->SetEnabled(false);
  TweenAlpha(standIn, 0, 0.3f).OnComplete([&standIn] { standIn.Destroy(); });
}

// The middle of the curve through the first three.
Vec2 Middle(const std::vector<Node*>& nodes) {
  const auto at = [&](int index) { return nodes[index]->WorldPosition(); };
  if (nodes.size() == 1) return at(0);
  if (nodes.size() == 2) return (at(0) + at(1)) / 2.0f;
  // A quadratic Bézier curve at its halfway point weighs its control points 1/4, 1/2 and 1/4:
  // heights of 0, 4 and 0 give 2. The list must not be empty, and nodes after the third do not
  // count.
  return (at(0) + 2.0f * at(1) + at(2)) / 4.0f;
}

void UpdatePlayerCoin(bool /*isFirst*/, bool /*isLast*/, int /*value*/) {
  // The dereference below relies on this check. The running total is ignored, as an arrival only
  // sets off particles here.
  if (!HasCoinCounter()) return;
  PlayCounterParticles(*FindCounter(EnumTransformName::PlayerCoin), Common::COLLECTPARTICLE, Common::COLLECTPARTICLE,
                       kCoinParticleScale);
}

void OnCleanCoinParticle() {
  const Node* counter = FindCounter(EnumTransformName::PlayerCoin);
  if (Node* particles = counter ? counter->Find(Common::COLLECTPARTICLE) : nullptr) {
    // Counted in real time, so a slowed or paused game does not keep the particles longer. The
    // particles' node is also the lifetime of the call, which lapses if they go first.
    DelayedCall(particles, kCoinParticleSeconds, [particles] { particles->Destroy(); }, TimeMode::Real);
  }
}

void OnPearlArrival(std::int64_t share) {
  // The icon and the text counter are looked up separately, so the text is still updated when only
  // the icon is missing.
  if (Node* icon = FindCounter(EnumTransformName::PlayerPearl)) RemoveArrivalParticles(PlayArrivalParticles(*icon));
  if (Node* node = FindCounter(EnumTransformName::PlayerAssetPearl)) {
    auto& counter = node->GetOrAdd<PlayerAssetTextGotAnimation>();
    counter.OnPlayerAssetArrive();
    counter.OnPlayerAssetArriveUpdateText(share);
  }
}

}  // namespace

Task<> AnimationMoboManager::OnCollectionGoodsFromEvent(EventDataCollectionUserAsset collectData) {
  // Taken before the delay, so that changes to the player's assets during the wait do not distort
  // it.
  const AssetSnapshot held = HeldBefore(collectData.CollectionData);
  const auto& registry = TransformAssetManager::Instance();
  Ref<Node> screen = registry.GetTransform(EnumTransformName::CurrentScene);
  if (!screen) screen = World::Instance().Scene();
  const Ref<Node> chest = registry.GetTransform(Common::TREASURECHEST);
  // Leaving the screen at any later moment thus cancels the flights and removes what is in the
  // air.
  screen->onDestroy.Connect(this, &AnimationMoboManager::CleanAllGoodsAnimation);

  // The delay lives as long as the screen, so a suppressed cancellation means that the screen went
  // away during the wait.
  const bool screenLeft = co_await SuppressCancellation(Delay(kStartDelay, screen));
  // Without its screen the chest show must not open, so its entry is taken out before the flights
  // start and the waiting chest is removed.
  if (screenLeft && collectData.CollectionData.erase(Const::LEVEL_FAKE_CHEST) > 0 && chest) chest->Destroy();
  // Started even when the screen has gone, because a flight can do more than animate:
  // FlyUnlimitedLives grants its goods on the way out.
  const Task<> show = OnCollectionGoods(std::move(collectData), held);
  // The screen's signal fired before this show had taken its token, so the cleaning has to be done
  // once more after the start.
  if (screenLeft) CleanAllGoodsAnimation();
  co_await SuppressCancellation(show);
}

Task<> AnimationMoboManager::OnCollectionGoods(EventDataCollectionUserAsset collectData,
                                               AssetSnapshot originalPlayerAsset) {
  // Taken before any flight starts, so that a CleanAllGoodsAnimation from then on reaches this
  // show.
  const Lifetime token = cancelTokenSource_.Token();
  std::vector<Task<>> flights;
  for (const auto& [id, amount] : collectData.CollectionData) {
    flights.push_back(StartFlight(collectData, id, originalPlayerAsset[id]));
  }
  co_await WithCancellation(WhenAll(std::move(flights)), token);
  // Reached only when all flights have ended by themselves; a cancelled show skips it.
  if (collectData.OnCompleteAction) collectData.OnCompleteAction();
}

void AnimationMoboManager::CleanAllGoodsAnimation() {
  cancelTokenSource_.Cancel();
  // The tag marks the coin collector and the flying pearls. They hang in the layer rather than in
  // the screen, so they would not disappear with it.
  for (Node* node : World::Instance().FindActiveWithTag(kGotRewardTag)) node->Destroy();
}

Task<> AnimationMoboManager::StartFlight(const EventDataCollectionUserAsset& collectData, int goodsId, int held) {
  const std::int64_t amount = collectData.CollectionData.at(goodsId);
  const std::vector<Node*> nodes = NodesOf(collectData, goodsId, Layer());
  Node* first = nodes.empty() ? nullptr : nodes.front();
  switch (goodsId) {
    case GoodsIDs::CoinId: {
      // Coins without a given position start from the world's origin.
      const auto start = collectData.CollectionPosition.find(goodsId);
      return FlyCoins(start == collectData.CollectionPosition.end() ? Vec2{0} : start->second, first, held, amount);
    }
    case GoodsIDs::PearlId: return FlyPearls(nodes, amount);
    case GoodsIDs::LifeInfiniteId: return FlyUnlimitedLives(first, amount);
    case Const::LEVEL_FAKE_CHEST:
      return PlayRewardAnimationFromTreasureBox(collectData.LevelRewards, Common::TREASURECHEST);
    // Other goods have no flight, so their task is empty.
    default: return {};
  }
}

Task<> AnimationMoboManager::FlyCoins(Vec2 start, Node* standIn, int held, std::int64_t amount) {
  if (standIn) FadeAway(*standIn);
  ShowRisingAmount("coinAddValue", start, amount);
  // The rising amount is shown even without a counter, but the burst needs one: its end point
  // below dereferences the counter.
  if (!HasCoinCounter()) co_return;
  const Ref<Node> coins = Instantiate(Common::TENGOLDCOINS, Layer());
  coins->SetName("coinCollector");
  coins->SetTag(kGotRewardTag);
  const ScopeExit removeCoins([coins] {
    // CleanAllGoodsAnimation may already have destroyed the node through its tag, hence the check.
    if (coins) coins->Destroy();
  });
  const CoinBurst burst{.StartPos = start,
                        .EndPos = FindCounter(EnumTransformName::PlayerCoin)->WorldPosition(),
                        .Size = kCoinSize,
                        .OriginalValue = held,
                        .Add = static_cast<int>(amount),
                        .OnMoveToDest = UpdatePlayerCoin};
  // The wait is bound to the counter as well. If it ends early, removeCoins destroys the
  // collector, and the wrapper still calls OnCleanCoinParticle.
  co_await WithCancellation(coins->GetOrAdd<TenGoldCoinCollector>().WaitOnNotifyCoinCollect(burst, OnCleanCoinParticle),
                            FindCounter(EnumTransformName::PlayerAssetCoin));
}

Task<> AnimationMoboManager::FlyPearls(std::vector<Node*> pearls, std::int64_t amount) {
  if (pearls.empty()) return {};
  ShowRisingAmount("pearlAddValue", Middle(pearls), amount);
  const Node* icon = FindCounter(EnumTransformName::PlayerPearl);
  const std::int64_t count = std::ssize(pearls);
  std::vector<Task<>> flights;
  for (std::int64_t index = 0; Node * pearl : pearls) {
    const float delay = static_cast<float>(index) * kPearlSpacing;
    // The last pearl carries the remainder, so the shares add up to the amount: 17 over 5 pearls
    // gives 3, 3, 3, 3 and 5. The index advances here, after the delay was taken from its old
    // value, so the first pearl leaves without delay.
    const std::int64_t share = amount / count + (++index == count ? amount % count : 0);
    const auto arrive = [pearl, share] {
      pearl->Destroy();
      OnPearlArrival(share);
    };
    // With no icon to fly to, the pearl is removed and its share credited at once.
    if (!icon) {
      arrive();
      continue;
    }
    pearl->SetTag(kGotRewardTag);
    pearl->SetParent(Layer());
    pearl->GetOrAdd<ItemMoveCollector>()
        .Open(0.2f, 0.7f, pearl->WorldPosition(), icon->WorldPosition(), kPearlSize, arrive)
        .SetDelay(delay);
    // Arrival and cleaning both destroy the pearl, so either one ends this wait.
    flights.push_back(WaitUntil([flying = Ref<Node>(pearl)] { return !flying; }));
  }
  return WhenAll(std::move(flights));
}

Task<> AnimationMoboManager::FlyUnlimitedLives(Node* heart, std::int64_t minutes) {
  // On arrival, and just as well when the flight is cut short.
  const ScopeExit grant([minutes] { UserAssetMgrExd::AddItemWithQuality(GoodsIDs::LifeInfiniteId, minutes); });
  // The guard above is already in place, so the lives are granted even when there is no heart to
  // show.
  if (!heart) co_return;
  PlayCollectionHeartAnimation(*heart, EnumTransformName::PlayerHeart);
  co_await WaitUntil([flying = Ref<Node>(heart)] { return !flying; });
}

void AnimationMoboManager::ShowRisingAmount(std::string name, Vec2 start, std::int64_t amount) {
  // A clone, so that several amounts can rise at once while the template stays as it is.
  Node& label = GetNode().At("RtkAdd").Clone(Layer());
  label.SetName(std::move(name));
  TextAnimation(label.Require<Text>(), start, amount);
}

void AnimationMoboManager::TextAnimation(Text& label, Vec2 start, std::int64_t amount) {
  Node& node = label.GetNode();
  KillTweens(node);
  label.SetText("+" + std::to_string(amount));
  label.SetAlpha(0);
  node.SetScale(0);
  node.SetWorldPosition(start);
  node.SetActive(true);
  // Read after the world position is set, because the rise is measured from here in the layer's
  // own units.
  const float y = node.LocalPosition().y;
  const Ref<Graphic> graphic = label;
  // After 0.3 s the label grows for 0.3 s, rises 100 in 1 s and another 50 in 0.5 s, 1.8 s in all.
  // The fade-in fills the first 0.8 s and the fade-out the last 0.5 s, so the two do not fight
  // over the alpha.
  Sequence(node)
      .Append(TweenScale(node, 1, 0.3f))
      .Append(TweenMoveY(node, Space::Local, y + 100, 1).SetEase(Ease::Linear))
      .Append(TweenMoveY(node, Space::Local, y + 150, 0.5f).SetEase(Ease::Linear))
      .Join(TweenAlpha(graphic, 0, 0.5f))
      .Insert(0, TweenAlpha(graphic, 1, 0.8f))
      .SetDelay(0.3f)
      .OnComplete([&node] { node.Destroy(); });
}

}  // namespace ZtGame
