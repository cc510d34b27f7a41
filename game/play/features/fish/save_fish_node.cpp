/*
 * Runs a race along the x axis between the oil and a fish held behind the targeted bar. A running
 * frame moves the oil, ends the game if it has reached the bar, and otherwise picks a pose from
 * the remaining distances and moves the fish to match. A key retargets the oil at the next bar,
 * and the last key lets the fish leave. Frames are idle while `_oilSpeed` is not positive, as it
 * is before a target is set and after OnGameFinish.
 */
#include "game/play/features/fish/save_fish_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/clips/animator.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"

namespace ZtGame {
namespace {

using namespace FishAnimation;

constexpr float kFishStartX = -266;
constexpr float kOilStartX = -728;
constexpr float kStickHalfWidth = 15;
// The fish hammers the bar once the oil is this many of its half widths from it.
constexpr float kDangerousWeight = 3;
// It is afraid once the oil is this near its tail.
constexpr float kFearDistance = 9;
constexpr float kCalmSeconds = 1;
// Units a frame, whatever the frame time, unlike the oil's speed.
constexpr float kChargeStep = 100;
constexpr Vec2 kStrikeOffset{-85, 0};
constexpr float kStrikeSeconds = 0.4f;
constexpr float kThanksSeconds = 1;
constexpr float kLeaveSeconds = 2;

// How much less than half its rectangle a figure reaches.
float Slimness(int fishId) { return fishId == 2 ? 40 : fishId == 3 ? 25 : 0; }

}  // namespace

void SaveFishNode::Describe(Fields& fields) {
  fields("animationCurveX", animationCurveX);
  fields("animationCurveY", animationCurveY);
  fields("curvePeriod", curvePeriod_);
}

void SaveFishNode::OnCreate() { _oilNode = GetNode().At("oil"); }

Node& SaveFishNode::GetStickNode(int stickId) const { return GetNode().At(fmt::format("stick{}", stickId)); }

void SaveFishNode::PlaceFish(int fishId) {
  Node& fish = CreateFish(fishId, GetNode());
  fish.SetLocalPosition({kFishStartX, FishHeight() - GetNode().Size().y / 2});
  // Fish 2 in a rectangle 200 wide reaches 100 - 40 = 60 to either side.
  _dangerousBasicRange = fish.Size().x / 2 - Slimness(fishId);
  fishRig->onEvent.Connect(this, &SaveFishNode::OnFishEvent);
}

void SaveFishNode::Reset(int oilId) {
  _oilNode->SetAsLastSibling();
  _oilNode->Require<Image>().SetSprite(fmt::format("SpecialLevel_Oil{}", oilId));
  _oilNode->SetLocalPosition({kOilStartX, 0});
  Play(FishRelax);
  // Comes after the oil is placed, because the speed is worked out from the gap between oil and
  // bar.
  TargetStick();
  for (int id = 1; id <= KeyNum; ++id) {
    GetStickNode(id).SetActive(true);
    GetStickNode(id).Require<Animator>().Play("stickIdel");
  }
}

void SaveFishNode::StartGame() {
  FishScene::StartGame();
  _times = 0;
}

void SaveFishNode::OnGameFinish() {
  FishScene::OnGameFinish();
  ClearStrikes();
  _currentAnimationName = {};
  _stickNode = nullptr;
  // Makes OnFrame return before it can read the bar that was just cleared.
  _oilSpeed = -1;
  isStriking_ = false;
}

float SaveFishNode::OilFront() const { return _oilNode->LocalPosition().x + _oilNode->Size().x / 2; }

float SaveFishNode::StickEdge() const { return _stickNode->LocalPosition().x - kStickHalfWidth; }

void SaveFishNode::TargetStick() {
  _stickNode = GetStickNode(_currentLockId);
  // A gap of 600 with 30 seconds left gives 20 units a second. Working it out anew for the next
  // bar spreads the new gap over the time that remains.
  _oilSpeed = _lifeTime > 0 ? OilGap() / _lifeTime : -1;
}

void SaveFishNode::OnFrame() {
  if (!_isGameStart || _oilSpeed <= 0) return;
  _times += Time::Delta();
  _lifeTime -= Time::Delta();
  _oilNode->SetLocalPosition(_oilNode->LocalPosition() + Vec2{_oilSpeed * Time::Delta(), 0});
  // Losing ends the frame here, because OnGameFinish clears the bar that the steps below measure
  // against.
  if (OilGap() <= 0) {
    if (OnFishDie) OnFishDie();
    return OnGameFinish();
  }
  _currentAnimationName = ChooseAnimation();
  Play(_currentAnimationName);
  const bool attacks = _currentAnimationName == FishAttack;
  attacks ? Charge() : Swim();
  HandleFishTalk(attacks ? Talk::Help : Talk::Silent);
}

std::string_view SaveFishNode::ChooseAnimation() {
  // Tested before fear, so hammering wins when both apply. A reach of 60 starts it at a gap of 180
  // or less.
  if (OilGap() <= _dangerousBasicRange * kDangerousWeight) return FishAttack;
  const float tail = _fishNode->LocalPosition().x - _dangerousBasicRange;
  return tail - OilFront() <= kFearDistance ? FishFear : CalmAnimation();
}

std::string_view SaveFishNode::CalmAnimation() {
  // A relaxed pose holds for a second before a new draw, which may give the same pose again.
  // Coming from fear or attack, the fish draws at once.
  if (_currentAnimationName == FishRelax || _currentAnimationName == FishRelax2) {
    _sameAnimationTime += Time::Delta();
    if (_sameAnimationTime < kCalmSeconds) return _currentAnimationName;
    _sameAnimationTime = 0;
  }
  return Random::Cosmetic().Range(0, 100) > 50 ? FishRelax : FishRelax2;
}

void SaveFishNode::Swim() {
  isStriking_ = false;
  const float x = _fishNode->LocalPosition().x;
  const bool isBlocked = _fishDirection == FishDirection::Right ? x + _dangerousBasicRange >= StickEdge()
                                                                : x - _dangerousBasicRange <= OilFront();
  if (isBlocked) TurnRound();
  Advance(animationCurveX.Evaluate(std::fmod(_times, curvePeriod_)));
}

void SaveFishNode::Charge() {
  Face(FishDirection::Right);
  // Stays true at the bar: with the edge at 85 and a reach of 60 the fish rests at 25, the next
  // step would take it to 125, and it is put back at 25.
  isStriking_ = Advance(kChargeStep);
}

bool SaveFishNode::Advance(float step) {
  // The floor of 0 keeps a tall fish from giving std::clamp a lower bound above the upper one.
  const float room = std::max(GetNode().Size().y / 2 - FishHeight(), 0.0f);
  const float y = std::clamp(animationCurveY.Evaluate(std::fmod(_times, curvePeriod_)), -room, room);
  const float x = _fishNode->LocalPosition().x + step * static_cast<float>(_fishDirection);
  const bool isStopped = x >= StickEdge();
  _fishNode->SetLocalPosition({isStopped ? StickEdge() - _dangerousBasicRange : x, y});
  return isStopped;
}

void SaveFishNode::OnFishEvent(const std::string& name) {
  if (name != "hit_stick" || !isStriking_) return;
  Node& strike = TakeStrike();
  strike.SetLocalPosition(_fishNode->LocalPosition() + kStrikeOffset);
  strike.SetActive(true);
  DelayedCall(strike, kStrikeSeconds, [&strike] { strike.SetActive(false); });
}

Node& SaveFishNode::TakeStrike() {
  const auto idle = std::ranges::find(_ObjectPool, false, &Node::IsActiveSelf);
  if (idle != _ObjectPool.end()) return **idle;
  Node& strike = *_ObjectPool.emplace_back(Instantiate("FishStrike", GetNode()));
  strike.SetName(fmt::format("hit_{}", _hitIndex++));
  return strike;
}

void SaveFishNode::ClearStrikes() {
  for (const Ref<Node>& strike : std::exchange(_ObjectPool, {})) strike->Destroy();
}

Task<> SaveFishNode::OnGetKey(Action onAnimationOverAction) {
  const int key = _currentLockId++;
  auto& stick = GetStickNode(key).Require<Animator>();
  stick.Play("SpecialLevelStick002");
  ClearStrikes();
  // Makes the next calm frame draw a fresh pose instead of holding the old one.
  _currentAnimationName = FishFear;
  // Done before the wait, so that the oil is already timed for the next bar while this one opens.
  // After the last key there is no next bar.
  if (key < KeyNum) TargetStick();
  co_await stick.Finished();
  stick.GetNode().SetActive(false);
  if (key < KeyNum) co_return;

  // Stops OnFrame, which would otherwise keep setting the fish's position against the tween below.
  _isGameStart = false;
  Face(FishDirection::Right);
  Play(FishGoAway);
  HandleFishTalk(Talk::Thanks);
  co_await Delay(kThanksSeconds);
  co_await TweenMoveX(_fishNode, Space::Local, kDesignSize.x / 2, kLeaveSeconds);
  OnGameFinish();
  onAnimationOverAction();
}

}  // namespace ZtGame
