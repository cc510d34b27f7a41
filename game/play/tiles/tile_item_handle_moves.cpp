// A tile's moves: onto the board, into the bar and back, and its burst.
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/audio/game_vibrator_manager.h"
#include "game/play/board/game_effect_manager.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/board/tweener_game_manager.h"
#include "game/play/tiles/tile_item_handle.h"

namespace ZtGame {
namespace {

// A tile's place under its slot anchor.
constexpr Vec2 kSeat{0, 3.7f};
// MoveToSlot compares heights alone: a tile at y 3.72 is 0.02 from its seat and counts as seated,
// one still flying in at y 40 does not.
constexpr float kSeatTolerance = 0.05f;
constexpr int kFlyingOrder = 4;
constexpr float kFlightSeconds = 0.2f;
constexpr float kShiftSeconds = 0.15f;
constexpr float kBurstDelay = 0.05f;
constexpr float kShuffleSeconds = 2;

}  // namespace

// Completes the move under way before storing the new one, so that its closing step, for instance
// ArriveOnBoard, is not lost.
void TileItemHandle::StartBoardMove(const Tween& move) {
  FinishBoardMove();
  boardMove_ = move;
}

// The order matters: completing the fall of CreateMoveAni starts a shake through ShakeMove, and
// that shake must be completed here too.
void TileItemHandle::FinishBoardMove() {
  boardMove_.Complete();
  shake_.Complete();
}

void TileItemHandle::CreateMoveAni() {
  StartBoardMove(TweenMoveY(GetNode(), Space::Local, showPos.y, createMoveTime)
                     .SetEase(Ease::OutCubic)
                     .SetDelay(invokeTime)
                     .OnComplete([this] { ShakeMove(); }));
}

// Clears bool_isClick for the 0.15 seconds of the shake and leaves it to IsCanClick to judge the
// tile afterwards.
void TileItemHandle::ShakeMove() {
  bool_isClick = false;
  shake_ = TweenShake(GetNode(), {0, 3 * tileManager->scaleSize}, 0.15f).OnComplete([this] { IsCanClick(); });
}

void TileItemHandle::MoveToSlot(int index) {
  if (index == currentBottomIndex) return;
  Node& node = GetNode();
  if (!IsInBar()) LeaveBoard();
  node.SetParent(tileManager->SlotAnchor(index));
  SetCanvasSortingOrder(true, kFlyingOrder);
  // Measured after the change of parent, so the height is relative to the new anchor. A seated
  // tile slides over in 0.15 seconds; any other takes 0.2, and MoveOnComplete then plays a landing
  // for it.
  bool_isSlot = IsInBar() && std::abs(node.LocalPosition().y - kSeat.y) < kSeatTolerance;
  currentBottomIndex = index;

  const TweenerGameManager& motion = TweenerGameManager::Instance();
  const float seconds = bool_isSlot ? kShiftSeconds : kFlightSeconds;
  // An earlier flight would pull the node towards its old slot. onMoveComplete is left in place,
  // so a waiting action runs when the new move ends.
  tweenerMove_.Kill();
  KillTweens(tra_tileRoot);
  tweenerMove_ = Sequence(node)
                     .Append(TweenMove(node, Space::Local, kSeat, seconds).SetEase(motion.moveBottomType))
                     .Join(TweenScale(node, scaleSize, seconds))
                     .Join(TweenScale(tra_tileRoot, 1, seconds).SetEase(motion.flyToSlotAnimationCurve))
                     .OnComplete([this] { MoveOnComplete(); });
}

// A tile can be taken while a shuffle still carries it and has yet to show its new face.
void TileItemHandle::LeaveBoard() {
  // Killed rather than completed: completing would put the tile on its board place and run closing
  // steps meant for a tile that stays there.
  boardMove_.Kill();
  shake_.Kill();
  upTileList.clear();
  if (shownFace_ != tileType) RefreshFillImage();
  ClearShade();
  SetCatchesTaps(false);
}

void TileItemHandle::MoveOnComplete() {
  RemoveCanvasComp();
  const auto ending = [this] {
    tra_tileRoot->SetScale(1);
    // The field is emptied before the action runs, so the action can set a new onMoveComplete
    // without having it wiped.
    if (const Action done = std::exchange(onMoveComplete, nullptr)) done();
  };
  if (bool_isSlot) return ending();
  TweenerGameManager::Instance().ReviveScaleAnimation(*tra_tileRoot, ending);
  GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::tile_slot);
}

// Swells the tile and bursts it 0.05 seconds later, just as the swelling ends. A second call in
// that time returns at once, and its callback is dropped.
void TileItemHandle::PlayAnimation(bool isLast, Action callback) {
  if (std::exchange(bool_isPlayAni, true)) return;
  KillTweens(tra_tileRoot);
  TweenScale(tra_tileRoot, 1.15f, kBurstDelay);
  DelayedCall(this, kBurstDelay, [this, isLast, callback = std::move(callback)] { Burst(isLast, callback); });
}

void TileItemHandle::Burst(bool isLast, const Action& callback) {
  GetNode().SetActive(false);
  // The tile leaves the selected list before AllSelectedTileItemMove runs, so the remaining tiles
  // are moved without it.
  tileManager->RemoveSelectedTileList(*this);
  bool_isPlayAni = bool_isReadyAni = false;
  if (isLast) {
    tileManager->AllSelectedTileItemMove();
    if (callback) callback();
    GameVibratorManager::Instance().OnVibrateForMatchSuccess();
  }
  // The effect hangs on the slot anchor because the tile's own node is inactive by now.
  if (IsInBar()) GameEffectManager::Instance().PlayTileBroken(tileManager->SlotAnchor(currentBottomIndex));
}

void TileItemHandle::MoveToBack(Action callback) {
  Node& node = GetNode();
  // The landing in the slot no longer happens, so its flight is killed and the action waiting for
  // it is dropped.
  tweenerMove_.Kill();
  onMoveComplete = nullptr;
  KillTweens(tra_tileRoot);
  tra_tileRoot->SetScale(1);
  RemoveCanvasComp();
  // The integer division counts whole hundreds: a distance of 250 takes twice moveBottomTime, and
  // one under 100 takes no time.
  const int hundreds = static_cast<int>(glm::distance(node.LocalPosition(), showPos)) / 100;
  const float seconds = static_cast<float>(hundreds) * TileItemManager::moveBottomTime;
  StartBoardMove(Sequence(node)
                     .Append(TweenMove(node, Space::Local, showPos, seconds).SetEase(Ease::OutCubic))
                     .Join(TweenScale(node, tileManager->scaleSize, std::min(seconds, 0.1f)))
                     .OnComplete([this, callback = std::move(callback)] {
                       ArriveOnBoard();
                       BackDownData();
                       HandleGameObjectSibling();
                       if (callback) callback();
                     }));
}

// The tile drops by one tile height in the mouth's own coordinates. The callback must be set, as
// it is called without a test.
void TileItemHandle::MoveOutOfShell(Node& mouth, Action callback) {
  Node& node = GetNode();
  node.SetParent(mouth);
  node.SetLocalPosition({0, 0});
  SetCatchesTaps(false);
  tra_tileRoot->SetScale(0.5f);
  TweenScale(tra_tileRoot, 1, 0.25f).SetEase(Ease::Linear);
  StartBoardMove(TweenMoveY(node, Space::Local, -TileItemManager::tileSize.y, 0.4f)
                     .SetEase(Ease::Linear)
                     .OnComplete([this, callback = std::move(callback)] {
                       ArriveOnBoard();
                       SetCanClick();
                       callback();
                     }));
}

// Sets place and scale outright, because a move may have run under another parent, such as a
// shell's mouth, and have ended elsewhere than showPos.
void TileItemHandle::ArriveOnBoard() {
  Node& node = GetNode();
  node.SetParent(*tileManager->tra_tilePar, KeepPlace::Local);
  node.SetLocalPosition(showPos);
  node.SetScale(tileManager->scaleSize);
  SetCatchesTaps(true);
}

void TileItemHandle::ReserveForWand() {
  FinishBoardMove();
  reserved_ = true;
}

void TileItemHandle::MatchMove() {
  for (const auto& overlay : otherTile) overlay->TileOtherMatchProp();
  otherTile.clear();
  GameEffectManager::Instance().PlayTileMagent(*tra_effectPar);
  ClearShade();
  TweenScale(GetNode(), 1.15f * tileManager->scaleSize, 0.15f);
  // The swelling takes 0.15 seconds, so the tile stands at full size for a tenth of a second
  // before it is taken.
  DelayedCall(this, 0.25f, [this] { TileOnClick(true); });
}

// The path needs at least one point: the last is replaced by showPos, which must already be the
// tile's new place. An inactive tile stops its special animations but does not move.
void TileItemHandle::ChangeMoveAni(std::vector<Vec2> path) {
  StopSomeSpecialAniamtion();
  if (!GetNode().IsActiveSelf()) return;
  path.back() = showPos;
  StartBoardMove(
      TweenPath(GetNode(), Space::Local, std::move(path), kShuffleSeconds).SetEase(Ease::Linear).OnComplete([this] {
        IsCanClick();
      }));
}

}  // namespace ZtGame
