/*
 * Drives one cell's look and motion. OnCreate must have found the child nodes before selection or
 * falling is used, since both play clips on the same animator.
 */
#include "game/play/brain/brain_tile_item.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "framework/assets/asset_bundle_cache_manager.h"
#include "game/play/brain/brain_board.h"

namespace ZtGame {
namespace {

constexpr float kShortestFall = 0.1f;
constexpr float kFallSecondsPerUnit = 0.15f / 100;

}  // namespace

void BrainTileItem::OnCreate() {
  select_ = GetNode().At("braintileItem/Select");
  animator_ = GetNode().At<Animator>("braintileItem");
  select_->SetActive(false);
}

void BrainTileItem::InitData(int rows, int colums, Vec2 position) {
  rows_ = rows;
  colums_ = colums;
  GetNode().SetLocalPosition(position);
}

void BrainTileItem::SetFillType(int iconSort, int fillType, std::string_view iconName) {
  iconSort_ = iconSort;
  fillType_ = fillType;
  const Sprite* face = AssetBundleCacheManager::Instance().GetSpriteSync(fmt::format("battle_icon_{}", iconName));
  GetNode().At<Image>("braintileItem/fill").SetSprite(face);
  // The background follows the colour rule of the board: an iconSort of 2 gives "brain_tile_Blue".
  GetNode().At<Image>("braintileItem/bg").SetSprite(fmt::format("brain_tile_{}", NameOf(BrainColourOf(iconSort))));
}

void BrainTileItem::SetSelectState(bool isSelect) {
  select_->SetActive(isSelect);
  if (isSelect) return Play("BrainTileItemAni_Click");
  // The animator is disabled before the scale is reset, so that a click clip cut off midway cannot
  // leave the cell at an odd size.
  animator_->SetEnabled(false);
  animator_->GetNode().SetScale(1);
}

void BrainTileItem::MoveToPosition(float y) {
  const float fall = GetNode().LocalPosition().y - y;
  // Also drops targets above the cell, for which the fall is negative.
  if (fall < kShortestFall) return;
  // A new fall replaces the old one and starts from the present height. Its time follows the
  // distance: from 300 to 100 takes 0.3 s, so cells fall at one speed.
  tweenerMove_.Kill();
  tweenerMove_ = TweenMoveY(GetNode(), Space::Local, y, fall * kFallSecondsPerUnit).SetEase(Ease::Linear);
  Play("BrainTileItemAni_Down");
}

void BrainTileItem::Play(std::string_view state) {
  animator_->SetEnabled(true);
  animator_->Play(state);
}

}  // namespace ZtGame
