/*
 * Pops rewards up in rows, waits for a tap and sends them to their counters. Play shows the cells
 * and only then sets uiState_ to CanClaim, before which OnTap does nothing. The tap either
 * finishes the show directly or starts PlayCollectionAnimation, which hands the cells to a
 * RewardClaim and sets state_ to Finished when that is done, so that Play can return.
 */
#include "game/dialogs/animation/got_lots_rewards_animation.h"

#include <fmt/format.h>

#include "engine/task/wait.h"
#include "engine/templates/templates.h"
#include "engine/text/text.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/ids/asset_names.h"
#include "game/dialogs/animation/reward_rows.h"

namespace ZtGame {
namespace {

constexpr Vec2 kFirstRow{0, 200};
constexpr Vec2 kSpacing{150, 190};
constexpr float kPopSpacing = 0.05f;

Tween PopUp(Node& cell) {
  constexpr float kFrame = 1.0f / 60;
  cell.SetScale(0);
  // Overshoots twice before it settles: 8 + 4 + 4 + 2 = 18 frames, or 0.3 s.
  return Sequence(cell)
      .Append(TweenScale(cell, 1.2f, 8 * kFrame))
      .Append(TweenScale(cell, 0.9f, 4 * kFrame))
      .Append(TweenScale(cell, 1.05f, 4 * kFrame))
      .Append(TweenScale(cell, 1, 2 * kFrame));
}

}  // namespace

Task<int> GotLotsRewardsAnimation::Play() {
  OpenWindow(Common::GOTLOTSREWARDWINDOW);
  ListenForTaps([this] { OnTap(); });
  if (BeforePlayItAction) BeforePlayItAction();
  uiState_ = EnumChestUIState::Show;
  co_await WithCancellation(ShowRewardsItem(), Token());
  uiState_ = EnumChestUIState::CanClaim;
  ShowHint();
  co_await WaitUntilFinished();
  co_return 0;
}

void GotLotsRewardsAnimation::Clean() {
  claim_.reset();
  BaseAnimation::Clean();
}

Task<> GotLotsRewardsAnimation::ShowRewardsItem() {
  std::vector<Task<>> pops;
  for (const RewardPlace& place : PlanRewardRows(static_cast<int>(data_.RewardItems.size()))) {
    // The cell is added further down, so the size is still this reward's index.
    const std::size_t index = cells_.size();
    Node& node = Instantiate(Common::REWARDGOODSITEM, *window_);
    node.SetName(fmt::format("rewardNode_{}", index));
    // The row is negated because y points up: each further row sits 190 lower.
    node.SetLocalPosition(kFirstRow + Vec2{place.Offset, -place.Row} * kSpacing);
    auto& cell = node.GetOrAdd<RewardDisplayItem>();
    cell.Present(data_.RewardItems[index]);
    cell.DisplayRow = place.Row;
    cell.DisplayCol = place.Column;
    // Coins have no badge, and this show does not count up.
    if (cell.ItemCount > 1) node.At<Text>("RtkCount").SetText(std::to_string(cell.ItemCount));
    cells_.emplace_back(cell);
    pops.push_back(PopUp(node).SetDelay(static_cast<float>(index) * kPopSpacing).AsTask());
  }
  return WhenAll(std::move(pops));
}

void GotLotsRewardsAnimation::OnTap() {
  if (uiState_ != EnumChestUIState::CanClaim) return;
  if (data_.WherePlay) return PlayCollectionAnimation().Forget();
  state_ = EnumAnimationState::Finished;
}

Task<> GotLotsRewardsAnimation::PlayCollectionAnimation() {
  // Set before the first wait, so that a second tap cannot start another claim.
  uiState_ = EnumChestUIState::Claiming;
  window_->At<Image>("back").SetCatchesPointer(false);
  FadeWindow(0.2f);
  for (RewardDisplayItem* cell : cells_) {
    const GoodsConfig* goods = GoodsMgr::Instance().GetGoodsItemById(cell->ItemId);
    cell->GoodType = goods ? static_cast<EnumGoodType>(goods->Goodtype) : EnumGoodType::Others;
  }
  // The cells move into the claim, which leaves cells_ empty. The table may be dereferenced
  // because OnTap came here only after checking it. The claim is a member so that Clean can end it
  // midway.
  claim_.emplace(std::exchange(cells_, {}), *data_.WherePlay, std::nullopt);
  co_await claim_->Run();
  uiState_ = EnumChestUIState::ClaimOver;
  state_ = EnumAnimationState::Finished;
}

}  // namespace ZtGame
