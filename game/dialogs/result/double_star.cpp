/*
 * Plays a badge that stays hidden until the tiles have settled, then pops up, flies on a curve and
 * updates the star counter. `FlyToDestination` starts nothing, so it has to run before the tiles'
 * event; otherwise the badge flies to the default destination and calls nobody. The event starts
 * `Fly`, which ends in `Arrive`.
 */
#include "game/dialogs/result/double_star.h"

#include "engine/clips/animator.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/zt_event_type.h"

namespace ZtGame {
namespace {

constexpr float kFlightSeconds = 0.6f;
// In world units.
constexpr Vec2 kBulge{1.5f, 0};

}  // namespace

void DoubleStarBufferFlyToStarAnimation::FlyToDestination(Vec2 destination, Action onComplete) {
  destination_ = destination;
  flyOverAction_ = std::move(onComplete);
}

void DoubleStarBufferFlyToStarAnimation::OnCreate() {
  GetNode().SetActive(false);
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_GAME_TILES_FALL_OVER, this, [this] {
    // An active badge is already in flight, so a repeated event must not start a second one.
    if (!GetNode().IsActiveSelf()) Fly().Forget();
  });
}

Task<> DoubleStarBufferFlyToStarAnimation::Fly() {
  Node& badge = GetNode();
  badge.SetActive(true);
  badge.SetScale(0);
  co_await Sequence(badge)
      .Append(TweenScale(badge, 1.2f, 0.28f))
      .Append(TweenScale(badge, 0.9f, 0.16f))
      .Append(TweenScale(badge, 1, 0.2f));
  const Vec2 from = badge.WorldPosition();
  // Both middle points are pushed sideways: from (0, 0) to (0, 4) the path runs through (1.5, 1)
  // and (1.5, 3).
  const std::vector<Vec2> path{Lerp(from, destination_, 0.25f) + kBulge, Lerp(from, destination_, 0.75f) + kBulge,
                               destination_};
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::double_star_game_fly);
  // Not awaited, so the badge shrinks during the flight and both end together.
  TweenScale(badge, 0, kFlightSeconds);
  if (co_await TweenPath(badge, Space::World, path, kFlightSeconds)) Arrive();
}

void DoubleStarBufferFlyToStarAnimation::Arrive() {
  if (flyOverAction_) flyOverAction_();
  GetNode().SetActive(false);
  const Node* counter = TransformAssetManager::Instance().GetTransform("TransformStar");
  if (!counter) return;
  counter->At<Animator>("Star1").Play("StarX2Ani");
  for (const char* name : {"GotStarEffect", "DoubleStarEffect"}) {
    if (Node* effect = counter->FindDescendant(name)) effect->SetActive(true);
  }
}

}  // namespace ZtGame
