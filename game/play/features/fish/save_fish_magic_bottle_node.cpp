/*
 * Plays the duel of the bottle mode: a big fish rams the wall on a timer, while the small fish
 * grows and gains strength with the bottles. InitData gives the strengths, Init resets the counts,
 * and StartGame needs the lifetime that Init has set. The third bottle leads through OnGetKey to
 * SaveSuccess, and a lost level leads to FailGame. Both see to it that the wall is down and then
 * call Fight, with the roles exchanged.
 */
#include "game/play/features/fish/save_fish_magic_bottle_node.h"

#include <fmt/format.h>

#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"

namespace ZtGame {
namespace {

constexpr float kStartScale = 0.6f;
// The small fish's scale after each bottle.
constexpr std::array<float, ISaveFish::KeyNum> kSizeList{1, 1.3f, 1.6f};
constexpr float kGrowSeconds = 1;

// The last ram brings the wall down.
constexpr int kRams = 10;
// The light rams chip the wall's middle, the later ones its ends, and the heavy ones all of it.
constexpr int kLastLightRam = 3;
constexpr int kFirstHeavyRam = 9;
constexpr float kRamImpactDelay = 0.4f;
constexpr float kWallEffectSeconds = 2;
constexpr float kWallFallSeconds = 1;

constexpr float kPulseSeconds = 0.1f;
constexpr float kCountSeconds = 0.3f;

constexpr float kRushSeconds = 1.4f;
constexpr float kClashDelay = 1.2f;
constexpr float kFightScale = 1.2f;
constexpr float kFightSeconds = 1;
constexpr float kGloatSeconds = 0.5f;
constexpr float kLeaveX = kDesignSize.x / 2 + 50;
constexpr float kLeaveSeconds = 0.6f;
constexpr float kSlideSeconds = 0.8f;

}  // namespace

void SaveFishMagicBottleNode::Fighter::Show(int strength) {
  shown = strength;
  label->SetText(std::to_string(strength));
}

void SaveFishMagicBottleNode::OnCreate() {
  Node& node = GetNode();
  small_ = {node.At("fishRoot"), node.At<Text>("fishRoot/fishBlood")};
  big_ = {node.At("bigFishRoot"), node.At<Text>("bigFishRoot/bigFishBlood")};
  bigFishRig = node.At<Skeleton>("bigFishRoot/bigFish");
  bigFishRig->onComplete.Connect(this, &SaveFishMagicBottleNode::OnPalyRigComplete);
  _wallNode = node.At<Image>("Wall");
  object_fishFight = node.At("fishFight");
  for (std::size_t i = 0; i < wallEffectList.size(); ++i) {
    wallEffectList[i] = node.At(fmt::format("BigFishWallBroken{}", i + 1));
    wallEffectList[i]->SetActive(false);
  }
}

void SaveFishMagicBottleNode::InitData(int startFishBloodValue, int bigFishBlood) {
  int_startFishBlood = startFishBloodValue;
  small_.Show(startFishBloodValue);
  big_.Show(bigFishBlood);
}

void SaveFishMagicBottleNode::PlaceFish(int fishId) { CreateFish(fishId, *small_.root).SetScale(kStartScale); }

void SaveFishMagicBottleNode::Reset(int /*oilId*/) {
  int_startFishTimes = 1;
  int_attackTimes = 0;
  // The figure was added below the same root after the label, so the label moves to the end to be
  // drawn over it.
  small_.label->GetNode().SetAsLastSibling();
  Play(FishAnimation::FishRelax);
  bigFishRig->SetAnimation(FishAnimation::FishRelax, true);
}

void SaveFishMagicBottleNode::StartGame() {
  FishScene::StartGame();
  loopTimeDo.Kill();
  // Spreads the rams over the countdown: 90 seconds give one every 9, with the tenth due as the
  // time runs out.
  loopTimeDo = RepeatedCall(this, _lifeTime / kRams, [this] { AttackWall(); });
}

void SaveFishMagicBottleNode::OnPalyRigComplete(const std::string& animation) {
  if (animation == FishAnimation::FishAttack) bigFishRig->SetAnimation(FishAnimation::FishRelax, true);
}

void SaveFishMagicBottleNode::AttackWall() {
  // A ram that does not happen is not counted, or a loss would take the wall for fallen.
  if (int_attackTimes >= kRams || !_isGameStart) return loopTimeDo.Kill();
  // Counted before the blow lands, as PlayWallEffect picks its effects and sprite by this number
  // 0.4 seconds later.
  ++int_attackTimes;
  bigFishRig->SetAnimation(FishAnimation::FishAttack, false);
  timeDelay.Kill();
  DelayedCall(this, kRamImpactDelay, [this] { PlayWallEffect(); });
}

void SaveFishMagicBottleNode::PlayWallEffect() {
  const bool atEnds = int_attackTimes > kLastLightRam;
  // The first two bursts are at the wall's ends and the third at its middle: rams 1 to 3 show only
  // the third, 4 to 8 the first two, and 9 and 10 all three.
  const std::array bursts{atEnds, atEnds, !atEnds || int_attackTimes >= kFirstHeavyRam};
  for (std::size_t i = 0; i < bursts.size(); ++i) {
    if (!bursts[i]) continue;
    wallEffectList[i]->SetActive(false);
    wallEffectList[i]->SetActive(true);
  }
  if (int_attackTimes >= kRams) {
    _wallNode->GetNode().SetActive(false);
  } else {
    // The sprite number runs one ahead of the rams: ram 1 shows 002 and ram 9 shows 010.
    _wallNode->SetSprite(fmt::format("BigFish2_Wall_{:03}", int_attackTimes + 1));
  }
  timeDelay.Kill();
  timeDelay = DelayedCall(this, kWallEffectSeconds, [this] {
    for (const Ref<Node>& effect : wallEffectList) effect->SetActive(false);
  });
}

Task<> SaveFishMagicBottleNode::BreakWall() {
  // Taking the count to the tenth ram shows all the bursts, hides the wall and makes AttackWall
  // stop its timer at the next tick.
  int_attackTimes = kRams;
  PlayWallEffect();
  return Delay(kWallFallSeconds);
}

// The product is kept apart from the number shown, which may be in mid-count: a start of 10 with
// bottles of 2 and 3 gives 20 and then 60.
void SaveFishMagicBottleNode::UpdateBlood(int int_times) {
  int_startFishTimes *= int_times;
  UpdateBloodAni(small_, int_startFishBlood * int_startFishTimes);
}

void SaveFishMagicBottleNode::UpdateBloodAni(Fighter& fighter, int strength) {
  textSequence.Kill();
  for (const Fighter* each : {&small_, &big_}) each->label->GetNode().SetScale(1);
  Node& label = fighter.label->GetNode();
  const Sequence pulse(label);
  for (const float scale : {1.2f, 0.9f, 1.0f})
    pulse.Append(TweenScale(label, scale, kPulseSeconds).SetEase(Ease::Linear));
  textSequence = pulse;
  bloodTween.Kill();
  bloodTween = TweenCount(this, fighter.shown, strength, kCountSeconds, [&fighter](int now) { fighter.Show(now); });
}

Task<> SaveFishMagicBottleNode::OnGetKey(Action onAnimationOverAction) {
  const int bottle = _currentLockId++;
  fishTween.Kill();
  fishTween = TweenScale(_fishNode, kSizeList.at(bottle - 1), kGrowSeconds).SetEase(Ease::Linear);
  // A growth that the next bottle cuts short ends its call here, and only the third bottle goes on
  // to the rescue.
  if (!co_await fishTween || bottle < KeyNum) co_return;
  co_await SaveSuccess();
  onAnimationOverAction();
}

void SaveFishMagicBottleNode::FishMoveAni(Node& node, float x, Action onComplete) {
  TweenMoveX(node, Space::World, x, kSlideSeconds).TieTo(_fishNode).OnComplete(std::move(onComplete));
}

Task<> SaveFishMagicBottleNode::Fight(Fighter& winner, Fighter& loser) {
  const Vec2 clash = loser.root->LocalPosition();
  DelayedCall(this, kClashDelay, [this, clash] {
    object_fishFight->SetScale(kFightScale);
    object_fishFight->SetLocalPosition(clash);
    object_fishFight->SetActive(true);
  });
  co_await TweenMoveX(winner.root, Space::Local, clash.x, kRushSeconds).SetEase(Ease::InBack);
  loser.root->SetActive(false);
  co_await Delay(kFightSeconds);
  object_fishFight->SetActive(false);
  UpdateBloodAni(winner, winner.shown + loser.shown);
  co_await Delay(kGloatSeconds);
}

Task<> SaveFishMagicBottleNode::SaveSuccess() {
  // Keeps AttackWall from starting another ram during the rescue.
  _isGameStart = false;
  co_await BreakWall();
  Play(FishAnimation::FishRelax);
  DelayedCall(this, kClashDelay, [] { GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::fish_fight); });
  co_await Fight(small_, big_);
  HandleFishTalk(Talk::Thanks);
  co_await TweenMoveX(small_.root, Space::Local, kLeaveX, kLeaveSeconds);
  _fishNode->SetScale(1);
  OnGameFinish();
}

Task<> SaveFishMagicBottleNode::FailGame(Action oncomplete) {
  Play(FishAnimation::FishFear);
  // After ten rams the wall needs no more breaking; with fewer it has to fall before the big fish
  // can rush through.
  if (int_attackTimes < kRams) co_await BreakWall();
  co_await Fight(big_, small_);
  if (oncomplete) oncomplete();
}

}  // namespace ZtGame
