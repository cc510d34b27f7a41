// The hub's single flights.
#include "engine/core/scope_exit.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/pets/pet_view_data.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/animation/item_move_collector.h"
#include "game/dialogs/animation/not_fly_collect_reward_ani.h"
#include "game/dialogs/animation/player_asset_got_animation.h"
#include "game/dialogs/animation/reward_counters.h"
#include "game/dialogs/components/bezier_move_component.h"
#include "game/lobby/pets/pet_egg_open_handle.h"

namespace ZtGame {
namespace {

// In world units.
constexpr Vec2 kBottomOfScreen{0, -5};
// Seconds between two pop-ups of `PlayCollectionItemWithoutFlying`.
constexpr float kPopUpSpacing = 0.6f;

// Answers the particles at the counter; both may be null.
Ref<Node> Arrive(Node& reward, Node* counter) {
  // Destroying the reward is what `RewardClaim::Collect` waits for. It comes before the arrival
  // callback, which therefore must not use the node.
  reward.Destroy();
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::collect_booster);
  if (!counter) return nullptr;
  // A counter that can't bump yet gets the component at its first arrival.
  counter->GetOrAdd<PlayerAssetGotAnimation>().OnPlayerAssetArrive();
  return PlayArrivalParticles(*counter);
}

void Depart(Node& reward, EnumTransformName target, const AnimationMoboManager::ArrivalCallback& onMoveComplete) {
  const Ref<Node> counter = FindCounter(target);
  // The move runs in the parent's space, so the world position is converted, and the reward needs
  // a parent. The goal is read once; a counter that moves later is not followed.
  const Vec2 to = reward.Parent()->WorldToLocal(counter ? counter->WorldPosition() : kBottomOfScreen);
  TweenScale(reward, 0.95f, 0.4f);
  // The move takes 0.35 seconds and the shrink 0.4, so the landing ends both.
  TweenMove(reward, Space::Local, to, 0.35f).SetEase(Ease::InCubic).OnComplete([=, &reward] {
    const Ref<Node> particles = Arrive(reward, counter);
    ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_GAME_VIBRATOR);
    if (onMoveComplete) onMoveComplete(target, particles);
  });
}

}  // namespace

void AnimationMoboManager::PlayCollectionItemAnimation(Node& node, int /*goodId*/, EnumTransformName transformEntry,
                                                       ArrivalCallback onMoveComplete, float delayTime) {
  // Hearts take a curve of their own and start at once, whatever `delayTime` says.
  if (transformEntry == EnumTransformName::PlayerHeart) {
    return PlayCollectionHeartAnimation(node, transformEntry, std::move(onMoveComplete));
  }
  // A hop before the flight: with a delay of 0.05, the hop ends at 0.25 seconds and the reward
  // lands at 0.6. A negative delay counts as 0.
  Sequence(node)
      .Append(TweenScale(node, 1.05f, 0.2f))
      .Join(TweenMoveBy(node, Space::Local, {0, 50}, 0.2f))
      .SetDelay(std::max(delayTime, 0.0f))
      .OnComplete([=, &node] { Depart(node, transformEntry, onMoveComplete); });
}

void AnimationMoboManager::PlayCollectionHeartAnimation(Node& node, EnumTransformName target,
                                                        ArrivalCallback onMoveComplete) {
  const Ref<Node> counter = FindCounter(target);
  const auto arrive = [=, &node] {
    const Ref<Node> particles = Arrive(node, counter);
    // Hearts have their sparkles removed here, whether or not a callback was given.
    RemoveArrivalParticles(particles);
    if (onMoveComplete) onMoveComplete(target, particles);
  };
  // With no counter the reward is gone and the callback has run, with null particles, before this
  // method returns.
  if (!counter) return arrive();
  Vec2 size = node.Size();
  // Only the width is compared, and both sides shrink alike: a 120 by 100 reward at a counter 60
  // wide ends at 60 by 50. A narrower reward keeps its size.
  if (counter->Size().x < size.x) size *= counter->Size().x / size.x;
  // Lets `CleanAllGoodsAnimation` find the heart while it flies.
  node.SetTag(kGotRewardTag);
  // The drop of 0.2 seconds and the curve of 0.7 bring it in after 0.9.
  node.GetOrAdd<ItemMoveCollector>().Open(0.2f, 0.7f, node.WorldPosition(), counter->WorldPosition(), size, arrive);
}

void AnimationMoboManager::PlayInPlaceScalingAnimation(Node& node, Action action) {
  // The node stays at 0.95 of its size after 0.6 seconds; removing it is up to the action.
  Sequence(node)
      .Append(TweenScale(node, 1.05f, 0.2f))
      .Append(TweenScale(node, 0.95f, 0.4f))
      .OnComplete(std::move(action));
}

Task<> AnimationMoboManager::PlayCollectionItemWithoutFlying(Ref<Node> container, std::vector<RewardItemCfg> items) {
  for (bool first = true; const RewardItemCfg& item : items) {
    const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(item.GoodsId);
    if (!goods) continue;
    // Only goods that are found use up the first turn: for an unknown one, then A, then B, A shows
    // at once and B 0.6 seconds later.
    if (!std::exchange(first, false)) co_await Delay(kPopUpSpacing);
    // The container may have been destroyed during the wait.
    if (!container) co_return;
    Instantiate("CollectRewardAni", *container)
        .Require<NotFlyCollectRewardAni>()
        .SetItemConfig(goods->Image2, item.Num);
  }
}

Task<> AnimationMoboManager::PlayGotTransformNodeToPlayer(std::string transformName, Vec2 to, bool isUseBesizer,
                                                          float offset, float flyTime) {
  auto& registry = TransformAssetManager::Instance();
  const Ref<Node> node = registry.GetTransform(transformName);
  if (!node) throw std::invalid_argument("no node is registered as " + transformName);
  // From here on the name no longer leads to this node, so each flight needs it registered anew.
  registry.ClearTransform(transformName);
  node->SetParent(Layer());

  std::vector<Vec2> path{to};
  // The control point goes in front, because the path has to end at `to`.
  if (isUseBesizer) path.insert(path.begin(), BezierMoveComponent::ControlPoint(node->WorldPosition(), to, offset));
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::chest_move);
  // The two scalings share the flight 60 to 40 and end with it: for one second, up to 1.3 in 0.6
  // and down to 0.5 in 0.4.
  Sequence(node).Append(TweenScale(node, 1.3f, 0.6f * flyTime)).Append(TweenScale(node, 0.5f, 0.4f * flyTime));
  const PathShape shape = isUseBesizer ? PathShape::CatmullRom : PathShape::Straight;
  // The arrival sound plays only if the flight ran to its end. The node is not destroyed here.
  if (co_await TweenPath(node, Space::World, path, flyTime, shape).SetEase(Ease::Linear)) {
    GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::collect_booster);
  }
}

Task<> AnimationMoboManager::PlayPetEggOpen(HatchingEggData egg, Lifetime token, Action onClick) {
  constexpr char kPage[] = "PetEggOpen";
  const Ref<Node> page = Instantiate(kPage, GetNode());
  // Removes the page however the wait below ends, and does nothing if the page has already gone.
  const ScopeExit removePage([page] {
    if (page) page->Destroy();
  });
  // Cancelling the token closes the page like a normal end, with no cancellation passed to the
  // caller.
  co_await SuppressCancellation(WithCancellation(page->GetOrAdd<PetEggOpenHandle>().InitPage(egg, onClick), token));
}

}  // namespace ZtGame
