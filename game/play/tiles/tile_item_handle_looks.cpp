// How a tile looks: its face, shade, gold and hint.
#include "engine/clips/animator.h"
#include "engine/core/log.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "game/levelgen/tile_fill_goods_mgr.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "game/play/tiles/tile_item_handle.h"

namespace ZtGame {
namespace {

constexpr float kFaceScale = 0.68f;
constexpr float kOctopusScale = 0.6f;
constexpr Vec2 kOctopusPosition{-4, -8};
constexpr float kShadeSeconds = 0.2f;
constexpr char kTipClip[] = "GamePropAni";
constexpr float kTipSeconds = 2.8f;

void Remove(Ref<Node>& node) {
  if (!node) return;
  // Hidden at once and then cleared, so a repeated call finds null and does nothing.
  node->SetActive(false);
  node->Destroy();
  node = nullptr;
}

}  // namespace

void TileItemHandle::SetFillType(int face) {
  tileType = face;
  // The same face is not drawn again, unless `ResetData` has hidden the fill, as when a tile is
  // set up anew.
  if (shownFace_ != face || !tra_fill->IsActiveSelf()) ShowFace();
  UpdateGold(true);
}

void TileItemHandle::ShowFace() {
  const TileFillGoodsMgr& sprites = TileFillGoodsMgr::Instance();
  shownFace_ = tileType;
  Remove(octopus_);
  const bool isOctopus = EnumTileType::Octopus.IsIn(tileType);
  tra_fill->SetActive(true);
  // An octopus hangs under this node with a scale of its own, so the parent stays at 1; otherwise
  // it would shrink to 0.68 * 0.6, about 0.41.
  tra_fill->SetScale(isOctopus ? 1 : kFaceScale);
  // Only the image is disabled, because an inactive fill node would hide the octopus below it too.
  image_fill->SetEnabled(!isOctopus);
  if (isOctopus) {
    octopus_ = Instantiate(fmt::format("Octopus{}", tileType), *tra_fill);
    octopus_->SetName("octopus");
    octopus_->SetScale(kOctopusScale);
    octopus_->SetLocalPosition(kOctopusPosition);
  } else {
    image_fill->SetSprite(sprites.GetFillIconName(tileType));
    image_fill->SetNativeSize();
  }
  image_bg->SetSprite(sprites.GetFillIconBackGroundName(tileType));
}

void TileItemHandle::FadeToFace(int face, float seconds) {
  // Clears `oldOctopus_` before it is filled again, or a node from an unfinished fade would be
  // lost.
  StopSomeSpecialAniamtion();
  // Moved out of `octopus_` because `ShowFace` removes whatever is there.
  oldOctopus_ = std::exchange(octopus_, nullptr);
  if (oldOctopus_) {
    oldOctopus_->SetName("octopus_old");
    TweenAlpha(oldOctopus_->GetOrAdd<CanvasGroup>(), 0, seconds).OnComplete([this] { Remove(oldOctopus_); });
  }
  tileType = face;
  ShowFace();
  // Needs an octopus face: for any other, `ShowFace` leaves `octopus_` null.
  auto& fade = octopus_->GetOrAdd<CanvasGroup>();
  fade.SetAlpha(0);
  TweenAlpha(fade, 1, seconds);
}

void TileItemHandle::StopSomeSpecialAniamtion() {
  Remove(oldOctopus_);
  // Completing the fade leaves the new octopus fully visible instead of half faded.
  if (CanvasGroup* fade = octopus_ ? octopus_->Get<CanvasGroup>() : nullptr) CompleteTweens(fade);
}

void TileItemHandle::IsCanClick() {
  // A reserved tile keeps its present shade, even if its covers change.
  if (!GetNode().IsActiveSelf() || reserved_) return;
  KillTweens(image_shadow);
  TweenAlpha(image_shadow, IsLight() ? 0 : 1, kShadeSeconds).SetEase(Ease::Linear);
}

void TileItemHandle::ClearShade() {
  if (!image_shadow) return;
  KillTweens(image_shadow);
  image_shadow->SetAlpha(0);
}

void TileItemHandle::UpdateGold(bool display) {
  const std::optional<GameCollectEvent>& event = tileManager->handleSpecialTileManager->gameCollectEvent;
  // Counts down before the mark is drawn: from 2, the effect gets 1 and the sprite for 1 is shown;
  // from 1, the count reaches 0 and the mark disappears. Without an event the count is kept but
  // nothing shows.
  if (event && goldStepCount > 0 && !display && IsLight()) {
    GameEffectManager::Instance().PlayGoldBroken(*tra_effectPar, --goldStepCount);
  }
  const bool hasGold = event && goldStepCount > 0;
  goldBg_->SetActive(hasGold);
  image_gold->GetNode().SetActive(hasGold);
  if (hasGold) image_gold->SetSprite(fmt::format("battle_icon_gold_{}_{}", event->StepCount, goldStepCount));
}

void TileItemHandle::PlayTileTipAni(bool autoStop) {
  // A hint already playing is left alone, so no second stop timer is started.
  if (bool_isClick || !tipAni || tipAni->CurrentClip() == kTipClip) return;
  tipAni->Play(kTipClip);
  if (autoStop) tipStop_ = DelayedCall(this, kTipSeconds, [this] { StopTileTipAni(); });
}

void TileItemHandle::StopTileTipAni() {
  if (!tipAni || tipAni->CurrentClip() != kTipClip) return;
  // Drops the pending timer, which could otherwise cut short a later hint.
  tipStop_.Kill();
  tipAni->Stop();
}

void TileItemHandle::SetCanvasSortingOrder(bool overrideSorting, int order) {
  tile_canvas->SetOverrideSorting(overrideSorting);
  tile_canvas->SetSortingOrder(order);
}

}  // namespace ZtGame
