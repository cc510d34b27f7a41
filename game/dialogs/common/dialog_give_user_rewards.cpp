/*
 * Fills the dialog's places with rewards and, when the player claims them, hands those places to
 * the animation hub and closes. SetPopupData collects the filled places in order, and Claim uses
 * up that list.
 */
#include "game/dialogs/common/dialog_give_user_rewards.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "game/data/goods/goods_mgr.h"
#include "game/dialogs/animation/animation_mobo_manager.h"

namespace ZtGame {
namespace {

constexpr float kFlightSpacing = 0.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kCloseDelay = 0.31f;

}  // namespace

void DialogGiveUserRewards::SetPopupData(const IPopupData& data) {
  Popup3Base::SetPopupData(data);
  const auto* rewards = data.Find<GiveUserRewardsData>();
  if (!rewards) return;
  for (const RewardItemCfg& reward : rewards->RewardItemCfgs) {
    // The number follows the places filled so far, not the position in the list, so a reward
    // without a goods row leaves no gap: if the second of three is skipped, the third goes into
    // Item2.
    Node* place = content_->Find(fmt::format("ItemBg/reward3/Item{}", filledPlaces_.size() + 1));
    const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(reward.GoodsId);
    if (!place || !goods) continue;
    place->SetActive(true);
    place->Require<Image>().SetSprite(goods->Image2);
    place->At<Text>("TextPro").SetText(fmt::format("x{}", reward.Num));
    filledPlaces_.emplace_back(place);
  }
}

void DialogGiveUserRewards::OnFirstFrame() {
  content_->At<Button>("btnBuy").onClick.Connect(this, &DialogGiveUserRewards::Claim);
}

void DialogGiveUserRewards::Claim() {
  // Further touches are blocked while the dialog fades.
  canvasGroup_->interactable = false;
  auto& hub = AnimationMoboManager::Instance();
  for (float delay = 0; Node * place : std::exchange(filledPlaces_, {})) {
    // Moved out of the dialog, the place neither fades nor disappears with it. The flights start
    // at 0, 0.2 and 0.4 seconds.
    place->SetParent(hub.Layer());
    hub.PlayCollectionItemAnimation(*place, GoodsIDs::InvalidId, EnumTransformName::GameStartButton, {}, delay);
    delay += kFlightSpacing;
  }
  TweenAlpha(GetNode(), 0, kFadeSeconds);
  DelayedCall(this, kCloseDelay, [this] { Close(); });
}

}  // namespace ZtGame
