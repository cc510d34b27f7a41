/*
 * Raises the water one level for each barrel and keeps the fish swimming in what has been poured.
 * The first completed rise starts an endless chain of crossings, and later barrels only widen the
 * range of heights that the next crossing draws from. The last barrel ends the chain and runs the
 * leap, and only then does the caller's action run.
 */
#include "game/play/features/fish/save_fish_water_node.h"

#include <array>

#include "engine/core/random.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"

namespace ZtGame {
namespace {

// The water's height and the limit of the fish's, after each barrel.
constexpr std::array<float, ISaveFish::KeyNum> kWaterHeight{100, 200, 490};
constexpr std::array<int, ISaveFish::KeyNum> kMaxY{-30, 50, 50};
constexpr int kMinY = -70;
constexpr float kMinX = -230;
constexpr float kMaxX = 130;

// The barrel takes this long to tip over.
constexpr float kPourDelay = 0.45f;
constexpr float kRiseSeconds = 1.8f;
constexpr float kCrossingSeconds = 3;
constexpr float kThanksSeconds = 1;
constexpr float kLeapSeconds = 2;
// The leap starts and ends this far from the node "pool".
constexpr Vec2 kTakeOff{0, -150};
constexpr Vec2 kLanding{200, 20};

}  // namespace

void SaveFishWaterNode::OnCreate() {
  waterRect = GetNode().At("water");
  _poolNode = GetNode().At("pool");
  waterRect->SetSize({waterRect->Size().x, 0});
}

void SaveFishWaterNode::PlaceFish(int fishId) {
  Node& fish = CreateFish(fishId, GetNode());
  fish.SetLocalPosition({0, FishHeight() / 3 - GetNode().Size().y / 2});
}

void SaveFishWaterNode::Reset(int /*oilId*/) { Play(FishAnimation::FishFear); }

Task<> SaveFishWaterNode::OnGetKey(Action onAnimationOverAction) {
  const int barrel = _currentLockId++;
  waterTween.Kill();
  co_await Delay(kPourDelay);
  // Killed again because an earlier barrel may have started its rise during this wait: with
  // barrels 0.2 seconds apart, the first rise starts at 0.45 and is stopped at 0.65.
  waterTween.Kill();
  poured_ = barrel;
  waterTween = TweenSize(waterRect, {waterRect->SizeDelta().x, kWaterHeight.at(barrel - 1)}, kRiseSeconds);
  // A rise that did not run to its end stops here, which leaves starting the fish and the final
  // leap to a later barrel.
  if (!co_await waterTween) co_return;
  if (!std::exchange(bool_fishMove, true)) FishMoveAni();
  if (barrel < KeyNum) co_return;
  co_await SaveSuccess();
  onAnimationOverAction();
}

void SaveFishWaterNode::FishMoveAni() {
  const Vec2 goal{_fishDirection == FishDirection::Right ? kMaxX : kMinX,
                  Random::Cosmetic().Range(kMinY, kMaxY.at(poured_ - 1))};
  Play(FishAnimation::FishRelax);
  fishTween = TweenMove(_fishNode, Space::Local, goal, kCrossingSeconds).SetEase(Ease::Linear).TieTo(this);
  fishTween.OnComplete([this] {
    TurnRound();
    FishMoveAni();
  });
}

Task<> SaveFishWaterNode::SaveSuccess() {
  // The crossing must end first, or it would move the fish at the same time as the leap.
  fishTween.Kill();
  _isGameStart = false;
  Face(FishDirection::Right);
  Play(FishAnimation::FishGoAway);
  HandleFishTalk(Talk::Thanks);
  co_await Delay(kThanksSeconds);
  const Vec2 pool = _poolNode->LocalPosition();
  co_await TweenPath(_fishNode, Space::Local, {pool + kTakeOff, pool, pool + kLanding}, kLeapSeconds);
  OnGameFinish();
}

Task<> SaveFishWaterNode::FailGame(Action oncomplete) {
  fishTween.Kill();
  waterTween.Kill();
  return FishScene::FailGame(std::move(oncomplete));
}

}  // namespace ZtGame
