/*
 * Flies a reward's icon to the place where the reward is used, either straight from the level or
 * by way of a dialog. Both InitUI variants go through Show, which stores the reward in
 * rewardItemCfg; RewardTimesAni and MovePropPos read it from there, so an InitUI has to come
 * first. Flights that end at a target close in Arrive, which plays the sound, hides the icon and
 * starts the effect on the target.
 */
#include "game/play/widgets/collect_reward_item.h"

#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/events/zt_event_center.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/ids/goods_ids.h"
#include "game/data/ids/ranges.h"
#include "game/data/zt_event_type.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/slot_rules.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr float kPopStepSeconds = 0.1f;
constexpr float kLevelFlightSeconds = 0.7f;
constexpr float kIntoDialogSeconds = 0.4f;
constexpr float kOnwardSeconds = 0.6f;
constexpr float kFlyingScale = 0.6f;
constexpr float kBackSwing = 0.2f;
constexpr float kSamePlace = 0.00001f;
constexpr Vec2 kBesideSlot{-0.2f, 0};

// Draws back from the target and then goes straight there.
Tween Fly(Node& node, Space space, Vec2 to, float seconds) {
  const Vec2 from = space == Space::World ? node.WorldPosition() : node.LocalPosition();
  const float distance = glm::distance(from, to);
  // From (0, 0) to (3, 4) the distance is 5, so the icon first backs off to (-0.12, -0.16). When
  // start and target coincide it stays put, which avoids a division by zero.
  const Vec2 swing = distance < kSamePlace ? from : from + (from - to) / distance * kBackSwing;
  return TweenPath(node, space, {swing, to}, seconds, PathShape::Straight);
}

// The buttons are named by their goods id. The result is null for goods that have no button, and
// the callers choose a substitute.
Node* PropButton(const GameWindow& window, int goodsId) {
  return window.tra_PropContent->Find(std::to_string(goodsId));
}

}  // namespace

void CollectRewardItem::OnCreate() {
  image_icon = GetNode().Require<Image>();
  object_countRoot = GetNode().At("Image");
  text_count = GetNode().At<Text>("Image/count");
}

// Goods without a config keep the sprite that the icon already has. The count is hidden unless it
// is above one.
void CollectRewardItem::Show(const RewardItemCfg& reward) {
  rewardItemCfg = reward;
  if (const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(reward.GoodsId)) {
    image_icon->SetSprite(goods->Image2);
  }
  ShowCount(1);
  object_countRoot->SetActive(reward.Num > 1);
}

// Multiplies the stored number, which stays as it is, so calls do not add up: with 5 goods, times
// 2 shows 10 and a later times 3 shows 15.
void CollectRewardItem::ShowCount(int times) { text_count->SetText(std::to_string(rewardItemCfg.Num * times)); }

float CollectRewardItem::InitUI(const RewardItemCfg& reward, GameWindow& window) {
  Show(reward);
  Node& icon = GetNode();
  icon.SetScale(0.3f);

  Ref<Node> target = PropButton(window, reward.GoodsId);
  if (!target && reward.GoodsId == GoodsIDs::LightId) target = window.object_LightRoot;
  // Chosen before the slot takes the place of a missing target, so that the shift to the left
  // applies to the slot alone.
  const Vec2 offset = target ? Vec2{0} : kBesideSlot;
  if (!target) target = TileItemManager::Instance().bottomPos.at(kEighthSlot);

  itemSequence.Kill();
  itemSequence =
      Sequence(icon)
          .Append(TweenScale(icon, 0.66f, kPopStepSeconds))
          .Append(TweenScale(icon, 0.58f, kPopStepSeconds))
          .Append(TweenScale(icon, kFlyingScale, kPopStepSeconds))
          .Append(Fly(icon, Space::World, target->WorldPosition() + offset, kLevelFlightSeconds).SetEase(Ease::InCirc))
          .OnComplete([this, target] {
            ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_GAME_VIBRATOR);
            Arrive(target);
          });
  // Three pops of 0.1 seconds and the flight of 0.7 make one second.
  return 3 * kPopStepSeconds + kLevelFlightSeconds;
}

float CollectRewardItem::InitUI(const RewardItemCfg& reward, Vec2 endPos) {
  Show(reward);
  Node& icon = GetNode();
  icon.SetScale(kFlyingScale);
  Fly(icon, Space::Local, endPos, kIntoDialogSeconds).SetEase(Ease::InCubic);
  TweenScale(icon, 1, kIntoDialogSeconds).SetEase(Ease::Linear);
  return kIntoDialogSeconds;
}

// A visible count swells and shrinks back over one second, and the new number appears at the end.
// For a single item Show has hidden the count, so it is set at once and grows from nothing.
void CollectRewardItem::RewardTimesAni(int times) {
  if (rewardItemCfg.Num != 1) {
    Sequence(GetNode())
        .Append(TweenScale(object_countRoot, 1.2f, 0.6f).SetEase(Ease::Linear))
        .Append(TweenScale(object_countRoot, 1, 0.4f).SetEase(Ease::Linear))
        .AppendCall([this, times] { ShowCount(times); });
    return;
  }
  object_countRoot->SetScale(0);
  object_countRoot->SetActive(true);
  ShowCount(times);
  TweenScale(object_countRoot, 1, 1).SetEase(Ease::Linear);
}

float CollectRewardItem::MovePropPos(GameWindow& window) {
  Node& icon = GetNode();
  // Goods outside the props have no button to reach. They fade out without Arrive, so neither its
  // sound nor its effect is played.
  if (!EnumGoodTypeRange::GameProps.IsIn(rewardItemCfg.GoodsId)) {
    TweenAlpha(icon, 0, kOnwardSeconds).SetEase(Ease::InCubic).OnComplete([&icon] { icon.SetActive(false); });
    return kOnwardSeconds;
  }
  Ref<Node> target = PropButton(window, rewardItemCfg.GoodsId);
  // Any prop without a button goes to the light, whatever its id; InitUI sends such a prop to the
  // slot instead.
  if (!target) target = window.object_LightRoot;
  Fly(icon, Space::World, target->WorldPosition(), kOnwardSeconds).SetEase(Ease::InCubic).OnComplete([this, target] {
    Arrive(target);
  });
  return kOnwardSeconds;
}

void CollectRewardItem::Arrive(Ref<Node> target) {
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::collect_booster);
  GetNode().SetActive(false);
  if (target) GameEffectManager::Instance().PlayTileMagent(*target);
}

}  // namespace ZtGame
