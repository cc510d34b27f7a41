/*
 * Runs a squid as a chain of one-shot clips, where the end of each clip picks the next. A tap
 * plays a reaction but only outside the jump clips. A jump records the target's place and number
 * at once, keeps the target from being tapped, and moves the node once the crouch clip has had its
 * time. `bool_canJump` stays false from that start until the landing, which also gives the target
 * its taps back.
 */
#include "game/play/special/tile_item_handle_squid.h"

#include <array>

#include "engine/clips/skeleton.h"
#include "engine/core/random.h"
#include "engine/input/pointer_listener.h"
#include "engine/tween/tweens.h"
#include "framework/events/zt_event_center.h"
#include "game/data/zt_event_type.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/special/handle_special_tile_manager.h"

namespace ZtGame {
namespace {

// Indexed by the value of `SquidAni`, so both lists must keep the same order.
constexpr std::array kClipNames{"none", "click", "await1", "await2", "endjump", "jumpping", "prejump"};
constexpr float kJumpHeight = 50;

}  // namespace

void TileItemHandleSquid::InitUI() {
  image_bg = GetNode().Require<Image>();
  skeletonGraphic = GetNode().At<Skeleton>("Squid");
  skeletonGraphic->onComplete.Connect(this, [this](const std::string&) { OnAnimationEnd(); });
  PlayAnimation(SquidAni::await1);
}

void TileItemHandleSquid::ButtonClick() {
  GetNode().GetOrAdd<PointerListener>().onClick.Connect(this, [this](const PointerEvent&) {
    using enum SquidAni;
    if (squidAniState != click && squidAniState != await1 && squidAniState != await2) return;
    PlayAnimation(click);
    ZtEventCenter::Instance().PostEventAsync(ZtEventType::E_NOTIFY_GAME_VIBRATOR);
  });
}

void TileItemHandleSquid::PlayAnimation(SquidAni animation) {
  squidAniState = animation;
  skeletonGraphic->SetAnimation(kClipNames[static_cast<size_t>(animation)], false);
}

void TileItemHandleSquid::OnAnimationEnd() {
  using enum SquidAni;
  if (squidAniState == prejump) return PlayAnimation(jumpping);
  if (squidAniState == jumpping) return PlayAnimation(endjump);
  PlayAnimation(Random::Cosmetic().Range(0, 2) == 0 ? await2 : await1);
}

void TileItemHandleSquid::JumpTilePos(TileItemHandle& target) {
  if (!bool_canJump) return;
  // Settles a move still in flight, such as the fall onto the board, while `showPos` still names
  // its old goal.
  FinishBoardMove();
  bool_canJump = false;
  target.bool_isClick = true;
  SetCatchesTaps(false);
  const Vec2 from = std::exchange(showPos, target.showPos);
  relativePos = target.relativePos;
  downTileNumber = target.tileNumber;

  PlayAnimation(SquidAni::prejump);
  // The peak lies halfway across and above the higher end: from (0, 0) to (100, 40) it is (50,
  // 90).
  const Vec2 peak{(from.x + showPos.x) / 2, std::max(from.y, showPos.y) + kJumpHeight};
  StartBoardMove(TweenPath(GetNode(), Space::Local, {peak, showPos}, 0.6f)
                     .SetEase(Ease::Linear)
                     .SetDelay(skeletonGraphic->LengthOf("prejump"))
                     .OnComplete([this, seat = Ref<TileItemHandle>(target)] {
                       seat->SetCanClick();
                       SetCatchesTaps(true);
                       bool_canJump = true;
                     }));
}

void TileItemHandleSquid::SquidLeave() {
  // The position is read first because `FinishBoardMove` puts the squid at the end of its move;
  // setting it back lets the dive start where the squid was seen. Finishing also runs a pending
  // landing, which frees the target but turns tap catching on, so that is switched off only
  // afterwards.
  Node& node = GetNode();
  const Vec2 from = node.LocalPosition();
  FinishBoardMove();
  node.SetLocalPosition(from);
  SetCatchesTaps(false);
  std::erase(tileManager->handleSpecialTileManager->squidItemList, this);

  PlayAnimation(SquidAni::jumpping);
  // Leaves by the nearer side: from (-100, 0) it passes (-400, 200) and ends at (-700, -1600).
  const float side = from.x < 0 ? -600.0f : 600.0f;
  TweenPath(node, Space::Local, {from + Vec2{side / 2, 200}, from + Vec2{side, -1600}}, 0.8f)
      .SetEase(Ease::Linear)
      .OnComplete([this] { Discard(); });
}

}  // namespace ZtGame
