/*
 * Moves a lobby page with the finger and lets it glide to rest, while focus sends rewards to the
 * home counters.
 */
#include "game/lobby/home/lobby_page.h"

#include "engine/tween/tweens.h"
#include "framework/ui/components/layout_components.h"
#include "game/data/ids/const_slots.h"

namespace ZtGame {
namespace {

constexpr float kGlideSeconds = 0.3f;

}  // namespace

void LobbyPageBase::InitializeUI() {
  page_ = GetNode().At("Page");
  page_->GetOrAdd<ZtSafeArea>();
}

void LobbyPageBase::OnDrag(float x) { page_->SetLocalPosition(page_->LocalPosition() - Vec2{x, 0}); }

void LobbyPageBase::OnEndDrag(float x) {
  // Two glides at once would pull the page to different places.
  tween_.Kill();
  tween_ = TweenMoveX(page_, Space::Local, x, kGlideSeconds);
}

void LobbyPageBase::SetFocus(bool /*focused*/) {
  Const::Slots().EnumRewardFlyToWhere = Const::EnumRewardFlyToHome();
  SetTransformReference();
}

void LobbyCollectionPage::OnCreate() {
  // This override replaces the base version, so it must find the page node itself.
  InitializeUI();
  pageType = EPageType::Collection;
}

}  // namespace ZtGame
