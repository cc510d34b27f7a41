/*
 * Sends ten coins from around a start point, with a small drop, to an end point, and reports each
 * landing with a running total. OnCreate fills coins_, so it has to run before a burst.
 * TenGoldCoinCollector schedules all its coins at once with growing delays and destroys them as
 * they land, whereas CoinCollector launches lasting CoinBehaviour coins 0.1 s apart and awaits
 * their flights. WaitOnNotifyCoinCollect wraps either kind and adds the closing callback.
 */
#include "game/dialogs/animation/coin_collectors.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/clips/animator.h"
#include "engine/core/random.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "game/dialogs/animation/item_move_collector.h"

namespace ZtGame {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kDropSeconds = 0.2f;
constexpr float kFlySeconds = 0.7f;
// In world units.
constexpr float kDrop = 0.2f;
constexpr float kScatter = 0.4f;
constexpr float kModelScale = 0.15f;

Vec2 Scattered(Vec2 centre) {
  const float angle = Random::Cosmetic().Range(0.0f, 360.0f) * kRadiansPerDegree;
  // The square root spreads the coins evenly over the disc; without it they would crowd at the
  // centre. A draw of 0.25 lands 0.5 * 0.4 = 0.2 units away.
  return centre + Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Random::Cosmetic().Value()) * kScatter;
}

// The coins fly equally long, so they arrive in the order of their indices.
void ReportArrival(const CoinBurst& burst, int index) {
  const bool isLast = index == CoinBurst::kCoinNum - 1;
  // With Add = 25 the coins report 2, 4, up to 18 on top of OriginalValue, and the last one 25.
  const int added = isLast ? burst.Add : burst.Add / CoinBurst::kCoinNum * (index + 1);
  if (burst.OnMoveToDest) burst.OnMoveToDest(index == 0, isLast, burst.OriginalValue + added);
}

// Not a method, since it must outlive the collector.
Task<> CallWhenOver(Task<> burst, Action onAllComplete) {
  co_await SuppressCancellation(burst);
  if (onAllComplete) onAllComplete();
}

}  // namespace

Task<> CoinCollectorBase::WaitOnNotifyCoinCollect(CoinBurst burst, Action onAllComplete) {
  return CallWhenOver(PlayCoinCollectionAnimation(std::move(burst)), std::move(onAllComplete));
}

void TenGoldCoinCollector::OnCreate() {
  for (int i = 1; i <= CoinBurst::kCoinNum; ++i) {
    coins_.emplace_back(GetNode().At(fmt::format("GoldCoin{}", i)))->SetActive(false);
  }
}

Task<> TenGoldCoinCollector::PlayCoinCollectionAnimation(CoinBurst burst) {
  for (int i = 0; i < CoinBurst::kCoinNum; ++i) {
    Node& coin = *coins_[i];
    CoinOpen(coin, Scattered(burst.StartPos), burst.EndPos, burst.Size, static_cast<float>(i) / 12, [&coin, burst, i] {
      coin.Destroy();
      ReportArrival(burst, i);
    });
  }
  // A landed coin is destroyed, which empties its Ref, so the burst is over once no Ref holds a
  // node.
  co_await WaitUntil([this] { return std::ranges::none_of(coins_, &Ref<Node>::Get); }, this);
}

Tween TenGoldCoinCollector::CoinOpen(Node& coin, Vec2 startPos, Vec2 toPos, Vec2 size, float delayTime,
                                     Action onComplete) {
  coin.SetActive(true);
  coin.SetWorldPosition(startPos);
  coin.SetRotation(0);
  coin.SetSize(size);
  coin.Require<Animator>().Play("Coin006", Random::Cosmetic().Range(0.0f, 0.9f));
  Graphic& image = coin.Require<Image>();
  image.SetAlpha(0);
  // The returned tween covers only the wait, the fade and the drop. The swing starts when it
  // completes and carries onComplete, so awaiting this tween is not awaiting the arrival.
  return Sequence(coin)
      .AppendInterval(delayTime)
      .Append(TweenAlpha(image, 1, kFadeSeconds))
      .Append(TweenMoveY(coin, Space::World, startPos.y - kDrop, kDropSeconds))
      .OnComplete([&coin, toPos, onComplete] { SwingToCounter(coin, toPos, kFlySeconds).OnComplete(onComplete); });
}

void CoinBehaviour::BeforeAniamtion() {
  GetNode().GetOrAdd<CanvasGroup>().SetAlpha(0);
  GetNode().SetScale(0);
}

Task<> CoinBehaviour::Open(Vec2 startPos, Vec2 toPos, Action onMoveComplete) {
  // Must come before the new callback is stored, since it reports the old flight and then clears
  // the callback and hides the coin.
  Arrive();
  onMoveComplete_ = std::move(onMoveComplete);
  Node& coin = GetNode();
  coin.SetActive(true);
  coin.SetWorldPosition(startPos);
  coin.SetScale(kModelScale);
  TweenAlpha(coin, 1, kFadeSeconds);
  Node& model = coin.At("NewGold");
  model.SetRotation(0);
  TweenRotate(model, Vec3{0, 360, 0}, 1).SetEase(Ease::Linear).SetLoops(kForever);
  // A drop cut short must not reach Arrive, which would fire the callback of a flight begun since.
  if (!co_await TweenMoveY(coin, Space::World, startPos.y - kDrop, kDropSeconds)) co_return;
  if (co_await SwingToCounter(coin, toPos, kFlySeconds, 0.5f)) Arrive();
}

void CoinBehaviour::Arrive() {
  // Emptied before the call, so a callback that leads back here cannot be run twice.
  if (const Action onMoveComplete = std::exchange(onMoveComplete_, nullptr)) onMoveComplete();
  KillTweens();
}

void CoinBehaviour::KillTweens() {
  // Dropped without being called, so a flight killed directly reports no arrival.
  onMoveComplete_ = nullptr;
  engine::KillTweens(GetNode());
  engine::KillTweens(GetNode().GetOrAdd<CanvasGroup>());
  engine::KillTweens(GetNode().At("NewGold"));
  BeforeAniamtion();
}

void CoinCollector::OnCreate() {
  for (int i = 0; i < CoinBurst::kCoinNum; ++i) {
    const std::string name = fmt::format("SingleCoin{}", i);
    if (!GetNode().Find(name)) Instantiate("SingleCoin", GetNode()).SetName(name);
    coins_.emplace_back(GetNode().At(name).GetOrAdd<CoinBehaviour>())->BeforeAniamtion();
  }
}

Task<> CoinCollector::PlayCoinCollectionAnimation(CoinBurst burst) {
  std::vector<Task<>> flights;
  for (int i = 0; i < CoinBurst::kCoinNum; ++i) {
    flights.push_back(
        coins_[i]->Open(Scattered(burst.StartPos), burst.EndPos, [burst, i] { ReportArrival(burst, i); }));
    co_await Delay(0.1f);
  }
  co_await WhenAll(std::move(flights));
}

void CoinCollector::KillTweens() {
  for (CoinBehaviour* coin : coins_) coin->KillTweens();
}

}  // namespace ZtGame
