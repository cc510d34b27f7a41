/*
 * Shows one reward in a cell, either an icon with a count or a collection card. `Present` sets the
 * looks through the virtual `BindData` and then stores the count, id and kind that the count-up
 * and the claim read later. After landing, the cell bobs, counts up or, for a duplicate card,
 * plays its clip, and `Clean` readies it for the flight.
 */
#include "game/dialogs/animation/reward_display_item.h"

#include "engine/clips/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "framework/audio/game_audio_manager.h"
#include "game/data/ids/asset_names.h"

namespace ZtGame {
namespace {

constexpr int kSparkleOrder = 9;
constexpr int kCountOrder = 14;
constexpr int kFloatRounds = 100;
constexpr float kFloatHeight = 2;
constexpr float kDuplicateDelay = 0.8f;

}  // namespace

void RewardDisplayItem::Present(const RewardItem& reward) {
  BindData(reward);
  ItemCount = reward.ItemCount;
  ItemId = reward.ItemId;
  GoodType = reward.GoodType;
}

void RewardDisplayItem::BindData(const RewardItem& reward) {
  Node& cell = GetNode();
  cell.SetActive(reward.ItemId != 0);
  if (reward.ItemId == 0) return;
  cell.Require<Image>().SetSprite(reward.ItemIconName);
  cell.At("Image").SetActive(!reward.ShowLocal.empty());
  cell.At("Image/RtkCount").GetOrAdd<Text>().SetText(reward.ShowLocal);
}

void RewardDisplayItem::PlayFloatAnimation(float delayTime) {
  // Two bobs at once would add up, as their moves are relative.
  floatSequence_.Kill();
  // The sign of the draw decides whether the cell goes up or down first, so that neighbours don't
  // bob in step.
  const float height = Random::Cosmetic().Range(-100, 100) >= 0 ? kFloatHeight : -kFloatHeight;
  const Sequence bob(GetNode());
  // The four steps add up to zero: starting upwards the offset runs 2, 0, -2, 0 in one second, so
  // the 100 rounds don't drift.
  for (const float dy : {height, -height, -height, height}) {
    bob.Append(TweenMoveBy(GetNode(), Space::Local, {0, dy}, 0.25f));
  }
  floatSequence_ = bob.SetDelay(delayTime).SetLoops(kFloatRounds);
}

void RewardDisplayItem::PlayCountUp() {
  Text* label = GetNode().Find<Text>("RtkCount");
  if (ItemCount < 2 || !label) return;
  Node& node = label->GetNode();
  // A canvas of its own lets the number sort at 14, above the sparkles at 9.
  auto& canvas = node.GetOrAdd<Canvas>();
  canvas.SetLayer(SortingLayer::LoadingLayer);
  canvas.SetSortingOrder(kCountOrder);
  node.SetScale(0.5f);
  // Grows to 1.5 in 0.1 seconds, counts for 0.8, settles at 1 in 0.1, and sparkles after one
  // second in all.
  Sequence(node)
      .Append(TweenScale(node, 1.5f, 0.1f))
      .Append(TweenCount(node, 0, ItemCount, 0.8f, [label](int count) { label->SetText(std::to_string(count)); }))
      .Append(TweenScale(node, 1, 0.1f))
      .AppendCall([this] {
        Node& sparkle = Instantiate(Common::BOOSTEREFFECTBASE, GetNode());
        ParticleSystem::SetSorting(sparkle, kSparkleOrder, SortingLayer::LoadingLayer);
      });
}

void CardRewardDisplayItem::OnFirstFrame() {
  ParticleSystem::SetSorting(GetNode(), kSparkleOrder, SortingLayer::LoadingLayer);
}

void CardRewardDisplayItem::BindData(const RewardItem& reward) {
  // Stored before the early return, so an empty record also replaces the flag of the last card.
  isNew_ = reward.IsNew;
  GetNode().SetActive(reward.ItemId != 0);
  if (reward.ItemId == 0) return;
  GetNode().At<Text>("star/txt").SetKey("duplicate");
  Node& card = GetNode().At("collectionItem");
  // The card's image sits on a child, so it is kept for `GetMainImage`, which is null until a
  // first reward is bound.
  picture_ = card.Require<Image>();
  picture_->SetSprite(reward.ItemIconName);
  card.At("nameTxt").SetActive(!reward.ShowLocal.empty());
  card.At<Text>("nameTxt").SetText(reward.ShowLocal);
  card.At<Text>("newFlag/text").SetKey("new");
  card.At("newFlag").SetActive(reward.IsNew);
}

Task<> CardRewardDisplayItem::PlayOtherAnimation(Lifetime token) {
  // A new card has nothing more to show; a duplicate waits 0.8 seconds, or until the token cancels
  // it.
  if (isNew_) co_return;
  co_await Delay(kDuplicateDelay, token);
  if (auto* animator = GetNode().Get<Animator>()) {
    GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::star_pic);
    animator->Play("CollectCardAni");
  }
}

void CardRewardDisplayItem::Clean() {
  RewardDisplayItem::Clean();
  // Hides the duplicate label so that it doesn't travel with the card.
  GetNode().At("star/txt").SetActive(false);
}

}  // namespace ZtGame
