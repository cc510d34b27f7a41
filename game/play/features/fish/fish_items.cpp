/*
 * Moves fish items from the board to their locks. Once uncovered, an item is released: it gets a
 * lock index, leaves the remaining tiles and plays a tip, after which a timer starts the flight
 * and its end calls Land. Arrival lowers the hub's count and lets the hub judge progress. The
 * water and magic bottle kinds override the tip, flight or landing but share this path.
 */
#include "game/play/features/fish/fish_items.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/clips/animator.h"
#include "engine/tween/tweens.h"
#include "framework/events/zt_event_center.h"
#include "game/data/zt_event_type.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/features/fish/i_save_fish.h"
#include "game/play/window/game_window.h"

namespace ZtGame {
namespace {

constexpr int kLastItem = ISaveFish::KeyNum - 1;
// Above the board and the fish scene.
constexpr int kFreedOrder = 3;
constexpr float kTipSeconds = 1.4f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kKeyScaleInLock = 0.3f;
// In world units.
constexpr float kLift = 1;
constexpr float kBarrelLift = 0.5f;
constexpr float kPourSeconds = 2.4f;
constexpr float kMagicSeconds = 2;

}  // namespace

void TileItemHandleSaveFish::InitData(const PTileInfo& info, int minX, int minY) {
  InitDataBase(info, minX, minY);
  pHeapUPDirection = info.direction();
  const bool isUpright = pHeapUPDirection == PHeapUPDirection::Up || pHeapUPDirection == PHeapUPDirection::Down;
  image_bg->GetNode().SetRotation(isUpright ? 0 : 90);
}

void TileItemHandleSaveFish::SetFillType(int /*face*/) { tileType = EnumTileType::FishKey.Min; }

void TileItemHandleSaveFish::RemoveUpTileItem(int number) {
  std::erase(upTileList, number);
  // Released items are skipped here because Release has no guard of its own; a second pass would
  // start another tip and flight and count the arrival twice.
  if (!IsLight() || released_) return;
  Release();
  // Neither a tap nor the countdown may lose the level while the last item flies.
  if (int_index == kLastItem) tileManager->bool_isGameOver = true;
}

void TileItemHandleSaveFish::HandleErrorConfig() {
  // Releases the item even if tiles still cover it.
  if (!released_) Release();
}

// The hub's count drops only when a flight ends, so it cannot tell which lock is next.
void TileItemHandleSaveFish::Release() {
  const auto isReleased = [](const Ref<TileItemHandle>& tile) {
    const auto* item = dynamic_cast<const TileItemHandleSaveFish*>(tile.Get());
    return item && item->released_;
  };
  // Counted before this item is marked, so the first gets 0 and the third gets 2. The cap keeps
  // the index within the locks. It searches currentLevelTile because released items are erased
  // from levelRemianTile.
  int_index = std::min<int>(std::ranges::count_if(tileManager->currentLevelTile, isReleased), kLastItem);
  released_ = true;
  std::erase(tileManager->levelRemianTile, this);
  FinishBoardMove();
  image_bg->SetEnabled(false);
  SetCanvasSortingOrder(true, kFreedOrder);
  PlayLockTipAni();
  TileOnClickBase();
}

void TileItemHandleSaveFish::PlayLockTipAni() {
  tipAni->Play("fish_item_freed");
  // The flight starts after 1.4 s and takes 0.7 s more, so an item lands about 2.1 s after its
  // release.
  DelayedCall(this, kTipSeconds, [this] { StopLockTipAni(); });
}

void TileItemHandleSaveFish::StopLockTipAni() {
  tipAni->Stop();
  LockMoveAnimation();
}

Sequence TileItemHandleSaveFish::Fly(float lift, Vec2 goal) {
  Node& node = GetNode();
  // The new parent is set before the world height is read, so the lift starts from where the node
  // is under that parent.
  node.SetParent(*tileManager->tra_clickPar);
  const Sequence flight(node);
  flight.Append(TweenMoveY(node, Space::World, node.WorldPosition().y + lift, kLiftSeconds))
      .Append(TweenMove(node, Space::World, goal, kFlightSeconds).SetEase(Ease::InCubic))
      .OnComplete([this] { Land(); });
  return flight;
}

void TileItemHandleSaveFish::LockMoveAnimation() {
  const Sequence flight = Fly(kLift, tileManager->saveFishLockPos.at(int_index));
  // Join pairs the scale with the last appended tween, so the item shrinks during the 0.5 s move
  // to the lock and not during the lift.
  flight.Join(TweenScale(GetNode(), kKeyScaleInLock, kFlightSeconds).SetEase(Ease::InCubic));
}

void TileItemHandleSaveFish::Land() {
  CountArrival();
  GetNode().SetActive(false);
}

void TileItemHandleSaveFish::CountArrival() {
  // Lowered before GameProgressHandle, so that the hub judges progress with this item already
  // counted.
  --tileManager->saveFishCount;
  tileManager->gameWindow->tra_SheildClick->SetActive(false);
  tileManager->GameProgressHandle();
}

void TileItemHandleSaveFishWater::SetFillType(int /*face*/) { tileType = EnumTileType::FishWater.Min; }

void TileItemHandleSaveFishWater::LockMoveAnimation() {
  Bucket().SetAnimation("bucket1", false);
  // Goes to the first lock whatever its int_index, and stops half a unit above it.
  Fly(kBarrelLift, tileManager->saveFishLockPos.at(0) + Vec2{0, kBarrelLift});
}

void TileItemHandleSaveFishWater::Land() {
  CountArrival();
  Bucket().SetAnimation("bucket2", false);
  // The arrival is already counted, so progress does not wait for the 2.4 s during which the
  // bucket stays visible.
  DelayedCall(this, kPourSeconds, [this] { GetNode().SetActive(false); });
}

void TileItemHandleSaveFishMagicBottle::SetFillType(int /*face*/) { tileType = EnumTileType::FishMagicBottle.Min; }

void TileItemHandleSaveFishMagicBottle::SetMultiplier(int multiplier) {
  multiplier_ = multiplier;
  text_tileNumber->SetText(fmt::format("x{}", multiplier));
  text_tileNumber->GetNode().SetActive(true);
}

void TileItemHandleSaveFishMagicBottle::PlayLockTipAni() {
  // Posted at release, so listeners get the multiplier about two seconds before the bottle lands.
  // SetMultiplier must have run by then.
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FISH_BLOOD, multiplier_);
  TileItemHandleSaveFish::PlayLockTipAni();
}

void TileItemHandleSaveFishMagicBottle::LockMoveAnimation() { Fly(kLift, tileManager->saveFishLockPos.at(0)); }

void TileItemHandleSaveFishMagicBottle::Land() {
  // The effect receives the node before the base landing hides it.
  GameEffectManager::Instance().PlayTileMagent(GetNode(), Vec2{0}, 1, kMagicSeconds);
  TileItemHandleSaveFish::Land();
}

}  // namespace ZtGame
