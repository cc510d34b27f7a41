/*
 * Takes the cells of a show to their counters and ends when the last one is gone. `Run` starts a
 * `Collect` per cell, which sends coins through the hub's coin collection, flies other goods to
 * the target in the table, and pops the rest in place. Flights are counted per target, so an
 * after-action runs when the last one under way to that counter lands.
 */
#include "game/dialogs/animation/reward_claim.h"

#include "engine/task/wait.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/animation/reward_counters.h"

namespace ZtGame {
namespace {

constexpr float kFlightSpacing = 0.05f;

}  // namespace

RewardClaim::RewardClaim(RewardCells cells, RewardFlyTable wherePlay,
                         std::optional<AfterCollectionActions> afterActions)
    : cells_(std::move(cells)), wherePlay_(std::move(wherePlay)), afterActions_(std::move(afterActions)) {}

RewardClaim::~RewardClaim() {
  // A reference turns null once its cell is destroyed, so cells that have already landed are
  // skipped.
  for (const RewardDisplayItem* cell : cells_) {
    if (cell) cell->GetNode().Destroy();
  }
}

Task<> RewardClaim::Run() {
  std::vector<Task<>> collections;
  for (const Ref<RewardDisplayItem>& cell : cells_) collections.push_back(Collect(cell));
  // Runs without waiting for the cells to be gone.
  RunAfterAction(EnumGoodType::ClaimDo);
  co_await WhenAll(std::move(collections));
}

Task<> RewardClaim::Collect(Ref<RewardDisplayItem> cell) {
  auto& hub = AnimationMoboManager::Instance();
  Node& node = cell->GetNode();
  node.SetParent(hub.Layer());
  // The bobbing moves the cell on top of other tweens and would disturb the flight.
  cell->Clean();
  // Coins without both counters fall through to the pop in place, as `TargetOf` answers `None` for
  // them.
  if (cell->GoodType == EnumGoodType::Coin && cell->ItemId > 0 && HasCoinCounter()) {
    co_await CollectCoins(cell);
  } else if (const EnumTransformName target = TargetOf(*cell); target != EnumTransformName::None) {
    Fly(*cell, target);
  } else {
    hub.PlayInPlaceScalingAnimation(node, [&node] { node.Destroy(); });
  }
  // Flights and pops only get started above; their last step destroys the node, and that ends this
  // wait.
  co_await WaitUntil([cell] { return !cell; });
}

Task<> RewardClaim::CollectCoins(Ref<RewardDisplayItem> cell) {
  constexpr int kCoin = GoodsIDs::CoinId;
  // The quantity held already includes the reward: 120 held with a cell of 20 counts up from 100.
  const int before = static_cast<int>(UserAssetMgr::Instance().GetAssetQuantity(kCoin)) - cell->ItemCount;
  // Count and position are copied now, since the cell is destroyed before the collection starts.
  const EventDataCollectionUserAsset coins{.CollectionData = {{kCoin, cell->ItemCount}},
                                           .CollectionPosition = {{kCoin, cell->GetNode().WorldPosition()}}};
  if (!co_await TweenScale(cell->GetNode(), 0, 0.05f)) co_return;
  cell->GetNode().Destroy();
  // A cancelled collection still goes on to the coin action below.
  co_await SuppressCancellation(AnimationMoboManager::Instance().OnCollectionGoods(coins, {{kCoin, before}}));
  RunAfterAction(EnumGoodType::Coin);
}

void RewardClaim::Fly(RewardDisplayItem& cell, EnumTransformName target) {
  ++underWay_[target];
  // The claim may be gone before the flight lands, and the cell is destroyed before this call, so
  // the kind is copied.
  const auto arrive = [claim = Ref<RewardClaim>(this), kind = cell.GoodType](EnumTransformName at, Ref<Node> particle) {
    if (claim) claim->OnArrival(kind, at, particle);
  };
  // Flights set off at 0, 0.05, 0.10 seconds and so on. A heart takes a number too, though its
  // flight ignores the delay.
  AnimationMoboManager::Instance().PlayCollectionItemAnimation(cell.GetNode(), cell.ItemId, target, arrive,
                                                               static_cast<float>(flightIndex_++) * kFlightSpacing);
}

void RewardClaim::OnArrival(EnumGoodType kind, EnumTransformName target, Ref<Node> particle) {
  // With two cells bound for one target, the first landing leaves 1 and stops here; the second
  // leaves 0 and goes on with its own kind.
  if (--underWay_[target] > 0) return;
  if (!afterActions_ || RunAfterAction(kind)) RemoveArrivalParticles(particle);
}

EnumTransformName RewardClaim::TargetOf(const RewardDisplayItem& cell) const {
  const auto entry = wherePlay_.find(cell.GoodType);
  if (cell.ItemId < 1 || cell.GoodType == EnumGoodType::Coin || entry == wherePlay_.end()) {
    return EnumTransformName::None;
  }
  // Only hearts need their counter on the screen; other kinds fly to the bottom of the screen
  // without one.
  const bool livesCounterMissing = entry->second == EnumTransformName::PlayerHeart && !FindCounter(entry->second);
  return livesCounterMissing ? EnumTransformName::None : entry->second;
}

bool RewardClaim::RunAfterAction(EnumGoodType kind) const {
  if (!afterActions_ || !afterActions_->contains(kind)) return false;
  // An empty action is not called but still counts as found.
  if (const Action& action = afterActions_->at(kind)) action();
  return true;
}

}  // namespace ZtGame
