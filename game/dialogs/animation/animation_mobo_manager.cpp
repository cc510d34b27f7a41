// The hub's layer and its chest shows. The collected-goods show and the single flights have files of their own.
#include "game/dialogs/animation/animation_mobo_manager.h"

#include <algorithm>
#include <memory>

#include "engine/core/scope_exit.h"
#include "engine/task/wait.h"
#include "framework/events/zt_event_center.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/transform_asset_manager.h"
#include "game/data/zt_event_type.h"
#include "game/dialogs/animation/got_item_and_card_in_chest_animation.h"

namespace ZtGame {
namespace {

// Keyed by Life, so the event is posted when the lives arrive and not when the show starts.
AfterCollectionActions RefreshLivesOnArrival() {
  return {{EnumGoodType::Life, [] { ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_HEART_UPDATE); }}};
}

// One card among the rewards is enough to choose the show that can present cards. Callers handle
// both kinds through IPlayAnimation.
std::unique_ptr<IPlayAnimation> MakeChestShow(const std::vector<RewardItem>& items) {
  if (std::ranges::any_of(items, &RewardItem::IsCard)) return std::make_unique<GotItemAndCardInChestAnimation>();
  return std::make_unique<GotTreasureBoxAnimation>();
}

}  // namespace

void AnimationMoboManager::OnCreate() {
  // The collected-goods shows fly towards counters, so they are cancelled when the lobby turns to
  // another page.
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_SWITCH_LOBBY_PAGE, this,
                                        [this](const EventSwitchLobbyPage&) { CleanAllGoodsAnimation(); });
  // Whatever a scene has left on the layer, a tip or a chest that was never shown, goes with it.
  World::Instance().onSceneReplaced.Connect(this, [this, ownChildren = GetNode().ChildCount()] {
    // The child count taken at creation marks where the hub's own children end. With two at that
    // time, indices 0 and 1 stay and everything from 2 upwards is destroyed.
    for (int i = ownChildren; i < GetNode().ChildCount(); ++i) GetNode().Child(i).Destroy();
  });
  auto& registry = TransformAssetManager::Instance();
  // A layer that is already registered is kept. Otherwise the hub's node is registered as
  // persistent, because it has to serve one scene after another.
  if (!registry.GetTransform(EnumTransformName::AnimationLayer)) {
    registry.SetPersistentTransform(EnumTransformName::AnimationLayer, GetNode());
  }
}

// The registry is asked on each call and the node is not stored, so a change of registration takes
// effect with the next call.
Node& AnimationMoboManager::Layer() const {
  Node* layer = TransformAssetManager::Instance().GetTransform(EnumTransformName::AnimationLayer);
  return layer ? *layer : GetNode();
}

Task<> AnimationMoboManager::PlayRewardAnimationFromTreasureBox(std::vector<RewardItem> items,
                                                                std::string transformName,
                                                                std::optional<RewardFlyTable> whereToPlay,
                                                                std::function<Task<>()> beforeCollection) {
  // The show must be chosen before the next statement, which moves the rewards out of `items`;
  // afterwards there would be no cards left to find.
  auto show = MakeChestShow(items);
  return PlayShow(std::move(show), {.BeforeCollectionAnimationFunc = std::move(beforeCollection),
                                    .RewardItems = std::move(items),
                                    .TransformName = std::move(transformName),
                                    .WherePlay = whereToPlay.value_or(Const::EnumRewardFlyToDefault()),
                                    .AfterCollectionAnimationFunc = RefreshLivesOnArrival()});
}

Task<> AnimationMoboManager::PlayRewardAnimationFromTreasureBox(const std::vector<RewardItemCfg>& items,
                                                                std::string transformName,
                                                                std::optional<RewardFlyTable> whereToPlay) {
  // Passes the table on while it is still optional, so the default counters are chosen in one
  // place, the overload above.
  return PlayRewardAnimationFromTreasureBox(ToChestRewards(items), std::move(transformName), std::move(whereToPlay));
}

Task<> AnimationMoboManager::PlayRewardAnimationFromTreasureBoxWin(std::vector<RewardItem> items,
                                                                   std::string transformName, Action onCollect) {
  // As above, the choice has to read `items` before they are moved into the data.
  auto show = MakeChestShow(items);
  return PlayShow(std::move(show),
                  {.RewardItems = std::move(items),
                   .TransformName = std::move(transformName),
                   .WherePlay = Const::EnumRewardFlyToDefault(),
                   .AfterCollectionAnimationFunc = AfterCollectionActions{{EnumGoodType::ClaimDo, onCollect}}});
}

Task<> AnimationMoboManager::OpenOceanChestWithId(int animationId, const std::vector<UserAssetItem>& items,
                                                  std::string treasureChestName, RewardFlyTable whereToFly) {
  std::vector<RewardItem> rewards;
  // The cap is applied before the filter: an item dropped below for having no ItemId still uses up
  // a place, and no later item moves into it. Taking the smaller of the two sizes keeps the span
  // within the vector, which may also be empty.
  for (const UserAssetItem& item : std::span(items).first(std::min<std::size_t>(items.size(), kMaxChestRewards))) {
    RewardItem reward = GoodsToRewardItem(item.id, static_cast<int>(item.Quantity));
    if (reward.ItemId != 0) rewards.push_back(std::move(reward));
  }
  // The plain chest show is used whatever the rewards are; MakeChestShow is not asked.
  return PlayShow(std::make_unique<GotTreasureBoxAnimation>(),
                  {.AnimationId = animationId,
                   .RewardItems = std::move(rewards),
                   .TransformName = std::move(treasureChestName),
                   .WherePlay = std::move(whereToFly),
                   .AfterCollectionAnimationFunc = RefreshLivesOnArrival()});
}

// Takes the show by value, so the coroutine owns it for as long as it plays. Leaving the scene
// cancels the play, but the cancellation is swallowed here and the awaiting caller simply carries
// on.
Task<> AnimationMoboManager::PlayShow(std::unique_ptr<IPlayAnimation> show, TreasureBoxAnimationData data) {
  // Cleans up on every way out: a normal end, a cancelled play or an exception. The guard is
  // destroyed before the parameter that it refers to, so the show still exists when Clean runs.
  const ScopeExit clean([&show] { show->Clean(); });
  show->SetEnterData(std::move(data));
  // The layer outlives scenes, and a show must not cover the next one.
  co_await SuppressCancellation(WithCancellation(show->Play(), World::Instance().Scene()));
}

}  // namespace ZtGame
