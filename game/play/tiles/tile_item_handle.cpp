// A tile's set-up, its taps, and what it lies on.
#include "game/play/tiles/tile_item_handle.h"

#include <algorithm>

#include "engine/clips/animator.h"
#include "engine/input/pointer_listener.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/audio/game_vibrator_manager.h"
#include "game/levelgen/rules/special_data_helper.h"
#include "game/online/telemetry/user_behavior_mgr.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/hints/handle_tile_tip_manager.h"
#include "game/play/special/handle_special_tile_manager.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

constexpr float kBoardDrop = 5;
// Seconds of delay before the fall, for each column and for each layout unit of height.
constexpr float kColumnDelay = 0.075f;
constexpr float kHeightDelay = 0.001f;
constexpr int kPressedOrder = 2;
constexpr float kPressedScale = 1.6f;

Vec2 HeapDirection(PHeapUPDirection direction) {
  switch (direction) {
    case PHeapUPDirection::Left: return {-1, 0};
    case PHeapUPDirection::Right: return {1, 0};
    case PHeapUPDirection::Up: return {0, 1};
    case PHeapUPDirection::Down: return {0, -1};
    default: return {0, 0};
  }
}

PVector2 ToMessage(LayoutPoint point) {
  PVector2 message;
  message.set_x(point.x);
  message.set_y(point.y);
  return message;
}

bool Holds(std::span<const int> numbers, int number) { return std::ranges::find(numbers, number) != numbers.end(); }

}  // namespace

void TileItemHandle::OnCreate() {
  tileManager = TileItemManager::Instance();
  // Both calls are virtual, so a kind such as the squid brings its own children and taps.
  InitUI();
  ButtonClick();
}

void TileItemHandle::InitUI() {
  Node& root = GetNode().At("root");
  tra_tileRoot = root;
  image_bg = root.Find<Image>("bg");
  image_shadow = root.Find<Image>("shadow");
  image_fill = root.Find<Image>("fill");
  image_gold = root.Find<Image>("gold");
  goldBg_ = root.Find("goldBg");
  tra_fill = root.Find("fill");
  tra_effectPar = root.Find("effectPar");
  otherParRoot = root.Find("otherPar");
  text_tileNumber = root.Find<Text>("tileNumber");
  tipAni = root.Get<Animator>();
  tile_canvas = GetNode().GetOrAdd<Canvas>();
  RemoveCanvasComp();
}

void TileItemHandle::ButtonClick() {
  auto& pointer = GetNode().GetOrAdd<PointerListener>();
  pointer.onDown.Connect(this, [this](const PointerEvent&) { OnPress(); });
  pointer.onUp.Connect(this, [this](const PointerEvent&) { OnRelease(); });
  pointer.onClick.Connect(this, [this](const PointerEvent&) { ClickTile(false); });
}

void TileItemHandle::InitData(const PTileInfo& info, int /*minX*/, int minY) {
  // Must come first, since it empties the lists that are filled next.
  ResetData();
  upTileList.assign(info.uptile().begin(), info.uptile().end());
  downTileList.assign(info.downtile().begin(), info.downtile().end());
  TakePlace(info, minY);
  // Keeps the latest landing of all tiles set up so far, so `TakePlace` has to set `invokeTime`
  // before: a delay of 0.35 s ends at 0.85 s.
  tileManager->tileMoveEndTime = std::max(tileManager->tileMoveEndTime, invokeTime + createMoveTime);
}

void TileItemHandle::TakePlace(const PTileInfo& info, int minY) {
  tileNumber = info.tile_number();
  relativePos = {info.pos().x(), info.pos().y()};
  order = info.order();
  Vec2 place = TileItemManager::tileSize * Vec2(relativePos) / float{kTileSpan} - Vec2{0, kBoardDrop};
  if (info.tileclassify() == PTileClassify::Heap) {
    pHeapUPDirection = info.direction();
    // Heap tiles fan out by depth: order 2 facing left shifts two `kHeapStep` to the left, order 0
    // not at all.
    place += HeapDirection(pHeapUPDirection) * static_cast<float>(kHeapStep * order);
  }
  showPos = place * tileManager->scaleSize;
  GetNode().SetLocalPosition(showPos + Vec2{0, int_upMoveY});
  // Lower rows and earlier columns fall first: 200 units above `minY` in column 2 waits 0.2 + 0.15
  // = 0.35 s.
  invokeTime =
      static_cast<float>(relativePos.y - minY) * kHeightDelay + static_cast<float>(info.column()) * kColumnDelay;
}

void TileItemHandle::ResetData() {
  // The tweens go first, or they would write over the scale and rotation restored below.
  KillTweens(GetNode());
  KillTweens(tra_tileRoot);
  RemoveCanvasComp();
  tra_tileRoot->SetScale(1);
  GetNode().SetRotation(0);
  if (tra_fill) tra_fill->SetActive(false);
  if (text_tileNumber) text_tileNumber->SetText("");
  ClearShade();
  onMoveComplete = nullptr;
  // A fresh tile refuses taps until something calls `SetCanClick`.
  bool_isClick = true;
  bool_isPlayAni = bool_isReadyAni = reserved_ = false;
  goldStepCount = clickIndex = 0;
  currentBottomIndex = -1;
  upTileList.clear();
  downTileList.clear();
}

void TileItemHandle::Discard() {
  KillTweens(GetNode());
  // Once inactive, the tile is passed over by `AddUpListNumber` and `HandleGameObjectSibling`. The
  // neighbours' lists are not touched here, so uncovering the tiles below is up to
  // `TileOnClickBase`.
  GetNode().SetActive(false);
  GetNode().Destroy();
}

void TileItemHandle::OnPress() {
  // Asks with false, so that merely pressing does not make seaweed react.
  if (tileManager->bool_isGameOver || !TileIsCanClick(false)) return;
  pressed_ = true;
  SetCanvasSortingOrder(true, kPressedOrder);
  KillTweens(tra_tileRoot);
  tweenerBig_ = TweenScale(tra_tileRoot, kPressedScale, 0.15f);
  // Brings an earlier tilt to its end first. Otherwise a quick second press would take the leaning
  // pose as its start and swing back to that instead of upright.
  tilt_.Complete();
  tilt_ = TweenRotate(GetNode(), Vec3{20, 0, 4}, 0.1f).SetLoops(2, LoopMode::Yoyo);
}

// Whatever has become of the tile under the finger, it does not stay large.
void TileItemHandle::OnRelease() {
  // `pressed_` is cleared even when the tile is already in the bar, where its scale is no longer
  // this method's business.
  if (!std::exchange(pressed_, false) || IsInBar()) return;
  RemoveCanvasComp();
  const auto shrink = [this] { TweenScale(tra_tileRoot, 1, 0.05f); };
  // While the tile still grows, shrinking waits for the end of that tween, so the two never pull
  // at the same scale.
  if (tweenerBig_.IsActive()) {
    tweenerBig_.OnComplete(shrink);
  } else {
    shrink();
  }
}

bool TileItemHandle::TileIsCanClick(bool isClick) {
  // A squid that lands, or a tutorial, may clear `bool_isClick` on a tile that has been taken meanwhile.
  if (!IsLight() || bool_isClick || reserved_ || IsInBar()) return false;
  // Comes last because the call may have effects: with a true `isClick` seaweed reacts, which a
  // covered or taken tile must not cause.
  return !tileManager->handleSpecialTileManager->HandleSeaweekClick(tileNumber, isClick);
}

void TileItemHandle::ClickTile(bool isProp) {
  if (tileManager->bool_isGameOver || !TileIsCanClick(true)) return;
  HandleTileTipManager& tips = HandleTileTipManager::Instance();
  tileManager->lastClickTime = platform::Now();
  tips.StopPropTipAnimation();
  tileManager->bool_isFirstClick = true;
  TileOnClick(isProp);
  GameAudioManagerExd::PlayTileClick();
  tips.HandleUsePropTip();
  tips.StarTipDisappear();
  // The hook is taken out before it runs, so it runs once and may itself set a hook for the next
  // tap.
  if (const Action hook = std::exchange(OnClickTile, nullptr)) hook();
  GameVibratorManager::Instance().OnVibrateForSelectTile();
  tileManager->handleSpecialTileManager->HandleSeaweekAllClose();
}

void TileItemHandle::TileOnClick(bool isProp) {
  // Set before the manager is called, so nothing that follows from the call can tap this tile
  // again. No test is made here; `ClickTile` does that for taps.
  bool_isClick = true;
  reserved_ = false;
  tileManager->OnClickTile(*this, isProp);
  StopSomeSpecialAniamtion();
  TileOnClickBase();
}

void TileItemHandle::TileOnClickBase() {
  bool_isClick = true;
  // Walks a copy, so a change to `downTileList` during the calls cannot upset the loop. The list
  // itself keeps its numbers.
  for (const int number : std::vector(downTileList)) {
    tileManager->currentLevelTile.at(number)->RemoveUpTileItem(tileNumber);
  }
}

void TileItemHandle::RemoveUpTileItem(int number) {
  std::erase(upTileList, number);
  if (!IsLight()) return;
  // Reached only when the last cover is gone: with {4, 9} on top, removing 4 stops above and
  // removing 9 gets here. An overlay that wants to go must answer false and not call
  // `RemoveTileOther`, which would change `otherTile` in the middle of this erase.
  std::erase_if(otherTile, [](const auto& overlay) { return !overlay->TileOtherIsCanClick(); });
  IsCanClick();
}

void TileItemHandle::RemoveOverlay(const HandleTileOther& overlay) {
  std::erase_if(otherTile, [&](const auto& own) { return own.get() == &overlay; });
}

bool TileItemHandle::IsClickByRemoveTile(std::span<const int> numbers) const {
  // Also true for a tile with nothing on it. With {4, 9} on top, {4, 9, 12} frees it and {4} does
  // not.
  return std::ranges::all_of(upTileList, [&](int number) { return Holds(numbers, number); });
}

void TileItemHandle::AddUpListNumber(int number) {
  if (!GetNode().IsActiveSelf()) return;
  // Each number is held once, so that `UpTileCount` stays right when an overlap is found again.
  if (!Holds(upTileList, number)) upTileList.push_back(number);
  IsCanClick();
}

void TileItemHandle::AddDownListNumber(int number) {
  if (GetNode().IsActiveSelf() && !IsHaveDownTile(number)) downTileList.push_back(number);
}

bool TileItemHandle::IsHaveDownTile(int number) const { return Holds(downTileList, number); }

void TileItemHandle::HandleTileUpDownInfo() {
  // Only the lower list is rebuilt; `upTileList` stays, and the loop needs it to skip tiles lying
  // on this one. Each overlap is entered on both sides, which also shades the tile below.
  downTileList.clear();
  for (const auto& tile : tileManager->levelRemianTile) {
    // Two tiles that lay on each other could never be freed.
    if (tile == this || Holds(upTileList, tile->tileNumber) || !Overlaps(*tile)) continue;
    tile->AddUpListNumber(tileNumber);
    AddDownListNumber(tile->tileNumber);
  }
}

void TileItemHandle::BackDownData() {
  HandleTileUpDownInfo();
  bool_isClick = false;
  currentBottomIndex = -1;
}

void TileItemHandle::HandleGameObjectSibling() {
  Node& node = GetNode();
  // Going last first means that taking this node out no longer shifts the indices read below.
  node.SetAsLastSibling();
  const auto placeOf = [&](int number) {
    const Node& other = tileManager->currentLevelTile.at(number)->GetNode();
    return other.Parent() == node.Parent() && other.IsActiveSelf() ? other.SiblingIndex() : -1;
  };
  int below = -1;
  // Starts from the nearest lower number that is active under the same parent; the next loop
  // raises this above every tile lain on. Places 3 and 5 give 6, and with none found -1 + 1 puts
  // the tile at the very back.
  for (int number = tileNumber - 1; number >= 0 && below < 0; --number) below = placeOf(number);
  for (const int number : downTileList) below = std::max(below, placeOf(number));
  node.SetSiblingIndex(below + 1);
}

bool TileItemHandle::Overlaps(const TileItemHandle& other) const {
  return SpecialDataHelper::JudgeTileDistanceIntersect(tileType, pHeapUPDirection, ToMessage(relativePos),
                                                       other.tileType, other.pHeapUPDirection,
                                                       ToMessage(other.relativePos));
}

bool TileItemHandle::CompareDistance(LayoutPoint point, int distanceX, int distanceY) const {
  // Both limits are exclusive: with distances of 90, a point 90 away on one axis fails.
  return std::abs(point.x - relativePos.x) < distanceX && std::abs(point.y - relativePos.y) < distanceY;
}

std::vector<int> FacesOf(const TileList& tiles) {
  std::vector<int> faces;
  // Reads `tileType` and not the shown face, so the result is right while a picture still lags
  // behind a shuffle.
  for (const auto& tile : tiles) faces.push_back(tile->tileType);
  return faces;
}

std::vector<int> NumbersOf(const TileList& tiles) {
  std::vector<int> numbers;
  for (const auto& tile : tiles) numbers.push_back(tile->tileNumber);
  return numbers;
}

std::vector<LoggedTile> ToLoggedTiles(const TileList& tiles) {
  std::vector<LoggedTile> logged;
  for (const auto& tile : tiles) logged.push_back({tile->tileNumber, tile->tileType});
  return logged;
}

}  // namespace ZtGame
