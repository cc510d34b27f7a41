/*
 * Takes a reward card through its flip, an optional shake and its exit. PlayFanFanAnim stores the
 * reward that the later steps read, so it has to come before PlayMoveBottom, which does nothing
 * without one. The count and the pick mark appear only when the flip is over, just before
 * `OnComplete` runs.
 */
#include "game/play/features/fish/save_fish_win_prop_item.h"

#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/ids/ranges.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr char kFlipClip[] = "fanfan";
constexpr char kShakeClip[] = "Shake";
constexpr float kGlowDelay = 0.7f;
constexpr float kLeaveSeconds = 0.6f;
// How far the card swings back before it flies, in world units.
constexpr float kSwing = 0.2f;
constexpr float kSamePlace = 0.00001f;

}  // namespace

void SaveFishWinPropItem::OnCreate() {
  InitUI();
  object_imageCount->SetActive(false);
  object_select->SetActive(false);
}

void SaveFishWinPropItem::InitUI() {
  Node& node = GetNode();
  object_select = node.At("select");
  object_effect = node.At("FishWinPropEffect");
  object_imageCount = node.At("ImageCount");
  text_count = node.At<Text>("ImageCount/TextProCount");
  image_prop = node.At<Image>("icon");
  btn = node.Require<Button>();
  anitor = node.Require<Animator>();
}

void SaveFishWinPropItem::PlayFanFanAnim(std::optional<RewardItemCfg> param, bool isSelect) {
  anitor->Stop();
  // Straightens the card in case the stopped clip left it turned.
  GetNode().SetRotation(0);
  rewardInfo = param;
  // Without a reward nothing is scheduled, so FinishFlip can rely on `rewardInfo`, and
  // `OnComplete` stays unused.
  if (!rewardInfo) return;
  if (const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(rewardInfo->GoodsId)) {
    image_prop->SetSprite(goods->Image1);
  }
  anitor->Play(kFlipClip);
  DelayedCall(this, kGlowDelay, [this] { object_effect->SetActive(true); });
  // Waits for the longer of the two clips: a flip of 1 second and a shake of 1.5 end the step
  // after 1.5.
  const float length = std::max(anitor->LengthOf(kFlipClip), anitor->LengthOf(kShakeClip));
  DelayedCall(this, length, [this, isSelect] { FinishFlip(isSelect); });
}

void SaveFishWinPropItem::FinishFlip(bool isSelect) {
  object_select->SetActive(isSelect);
  text_count->SetText(std::to_string(rewardInfo->Num));
  object_imageCount->SetActive(rewardInfo->Num > 1);
  // Emptied before the call, so the action may set a new `OnComplete` for the next flip.
  if (const Action done = std::exchange(OnComplete, nullptr)) done();
}

void SaveFishWinPropItem::PlayCardShake() { anitor->Play(kShakeClip); }

void SaveFishWinPropItem::PlayMoveBottom() {
  if (!rewardInfo) return;
  if (EnumGoodTypeRange::GameProps.IsIn(rewardInfo->GoodsId)) return FlyToButton();
  object_effect->SetActive(false);
  TweenAlpha(GetNode(), 0, kLeaveSeconds).SetEase(Ease::InCubic).OnComplete([this] { GetNode().SetActive(false); });
}

void SaveFishWinPropItem::FlyToButton() {
  const GameWindow& window = *TileItemManager::Instance().gameWindow;
  Ref<Node> target = window.tra_PropContent->Find(std::to_string(rewardInfo->GoodsId));
  // A prop without a button of its own in the window flies to this node instead.
  if (!target) target = window.object_LightRoot;
  const Vec2 from = GetNode().WorldPosition();
  const Vec2 to = target->WorldPosition();
  // The unit vector from target to card. A card at (0, 0) with its button at (0, -4) first swings
  // up to (0, 0.2). Normalizing a zero distance would give no valid direction, so there the swing
  // is dropped.
  const Vec2 away = glm::distance(from, to) < kSamePlace ? Vec2{0} : glm::normalize(from - to);
  TweenPath(GetNode(), Space::World, {from + kSwing * away, to}, kLeaveSeconds, PathShape::Straight)
      .SetEase(Ease::InCubic)
      .OnComplete([this, target] {
        GetNode().SetActive(false);
        GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::collect_booster);
        // The target may be gone by the time the card lands; the slot anchor then takes its place.
        GameEffectManager::Instance().PlayTileMagent(target ? *target
                                                            : TileItemManager::Instance().SlotAnchor(kEighthSlot));
      });
}

}  // namespace ZtGame
