#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/levelgen/rules/layout.h"
#include "game/play/tiles/handle_tile_other.h"
#include "game/play/tiles/tile_basics.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace ZtGame {

class TileItemHandle;
class TileItemManager;
struct LoggedTile;

using TileList = std::vector<Ref<TileItemHandle>>;

// One tile: its place and face, what lies on it and under it, its input and its moves between board and bar.
//
// Its template has a child "root" that holds "bg", which takes the taps, and "fill", "goldBg", "gold", "otherPar",
// "shadow", "tileNumber" and "effectPar". A kind of tile may leave out those that it has no use for.
class TileItemHandle : public Component {
 public:
  // The tile's scale in the bar.
  static constexpr float scaleSize = 0.85f;
  // How far above its place the tile starts its fall, and the seconds that this takes.
  static constexpr float int_upMoveY = 1200;
  static constexpr float createMoveTime = 0.5f;

  // Takes over a layout record and waits above the screen.
  virtual void InitData(const PTileInfo& info, int minX, int minY);
  virtual void SetFillType(int face);
  // Dims or lights the tile; `TileIsCanClick` is the test for taps.
  virtual void IsCanClick();
  // The tile of that number no longer lies on this one.
  virtual void RemoveUpTileItem(int number);
  virtual void ResetData();
  // Takes the tile out of play at once and destroys it.
  void Discard();

  // Taps.

  // With `isClick` the test is part of a tap, to which seaweed reacts.
  bool TileIsCanClick(bool isClick);
  void ClickTile(bool isProp);
  // Goes into the bar, whatever lies on it.
  void TileOnClick(bool isProp);
  // Stops taking taps and uncovers the tiles below.
  void TileOnClickBase();
  void SetCanClick() { bool_isClick = false; }
  // Shows again whether the tile is covered.
  void BackClick() { IsCanClick(); }

  // Covering.

  bool IsLight() const { return upTileList.empty(); }
  int UpTileCount() const { return static_cast<int>(upTileList.size()); }
  // Whether taking those tiles away frees this one.
  bool IsClickByRemoveTile(std::span<const int> numbers) const;
  void AddUpListNumber(int number);
  void AddDownListNumber(int number);
  void RemoveDownTileItem(int number) { std::erase(downTileList, number); }
  bool IsHaveDownTile(int number) const;
  // Lays the tile on all the board's tiles that it overlaps.
  void HandleTileUpDownInfo();
  // The same for a tile that has been in the bar, which then takes taps again.
  void BackDownData();
  // Draws the tile just above those that it lies on.
  void HandleGameObjectSibling();
  // Whether a layout point is nearer than these distances on both axes.
  bool CompareDistance(LayoutPoint point, int distanceX, int distanceY) const;
  // For a shell, whether the other tile is at its mouth.
  bool Overlaps(const TileItemHandle& other) const;
  // False for shells and fish items, which never enter the bar.
  bool IsMatchable() const { return !IsSpecialFace(tileType); }

  // Moves.

  // Falls onto the board after `invokeTime`.
  void CreateMoveAni();
  // Makes the place below the waiting tile its own.
  void ResetShowPos() { showPos = GetNode().LocalPosition() - Vec2{0, int_upMoveY}; }
  void MoveToSlot(int index);
  bool IsInBar() const { return currentBottomIndex >= 0; }
  // Still on its way from the board; a shift inside the bar does not count.
  bool IsFlyingToBar() const { return tweenerMove_.IsActive() && !bool_isSlot; }
  // Falling in, coming back, coming out of a shell or being shuffled.
  bool IsMovingOnBoard() const { return boardMove_.IsActive(); }
  // Bursts as one of a triple; the last of the three closes the gap and calls back.
  void PlayAnimation(bool isLast, Action callback = {});
  // Flies from the bar back to its place. It must be under the click parent.
  void MoveToBack(Action callback);
  // Slides out of a shell's `mouth` to its place.
  void MoveOutOfShell(Node& mouth, Action callback);
  // Keeps taps and face changes off the tile until `MatchMove` has taken it.
  void ReserveForWand();
  bool IsReserved() const { return reserved_; }
  // The wand's pull into the bar.
  void MatchMove();
  // Follows the path, whose last point stands for the tile's own place.
  void ChangeMoveAni(std::vector<Vec2> path);
  // Ends the move on the board at once, with all that its end brings about.
  void FinishBoardMove();

  // Looks.

  void RefreshFillImage() { SetFillType(tileType); }
  // Takes an octopus face while the old one fades out.
  void FadeToFace(int face, float seconds);
  // Ends such a fade at once.
  void StopSomeSpecialAniamtion();
  // Shows the gold mark. Unless it is only to `display`, a free tile's gold also crumbles by a step.
  void UpdateGold(bool display);
  void PlayTileTipAni(bool autoStop);
  void StopTileTipAni();
  void SetCanvasSortingOrder(bool overrideSorting, int order);
  void RemoveCanvasComp() { tile_canvas->SetOverrideSorting(false); }
  const Sprite* FillSprite() const { return image_fill->GetSprite(); }

  // The tile's overlay of that kind, or null.
  template <class Overlay>
  Overlay* FindOverlay() const {
    for (const auto& overlay : otherTile) {
      if (auto* match = dynamic_cast<Overlay*>(overlay.get())) return match;
    }
    return nullptr;
  }
  template <class Overlay>
  Overlay& AddOverlay() {
    otherTile.push_back(std::make_unique<Overlay>(*this));
    return static_cast<Overlay&>(*otherTile.back());
  }
  void RemoveOverlay(const HandleTileOther& overlay);

  int tileNumber = 0;
  // The face.
  int tileType = 0;
  LayoutPoint relativePos{0};
  // The depth in the layout: 0 for a tile that is free at the start.
  int order = 0;
  PHeapUPDirection pHeapUPDirection{};
  // The tile's place in the tile parent's space.
  Vec2 showPos{0};
  // The numbers of the tiles that lie on this one, and of those that it lies on.
  std::vector<int> upTileList;
  std::vector<int> downTileList;
  std::vector<std::unique_ptr<HandleTileOther>> otherTile;
  int goldStepCount = 0;

  // Takes no tap: before it has landed, once tapped, and while a squid jumps onto it.
  bool bool_isClick = true;
  // Part of a triple that is clearing.
  bool bool_isReadyAni = false;
  // The hub's tap count when the tile was taken.
  int clickIndex = 0;
  // The slot in the bar, or -1.
  int currentBottomIndex = -1;
  // Each runs once: when the current move in the bar ends, and on the next tap that the tile takes.
  Action onMoveComplete;
  Action OnClickTile;

  Ref<Node> tra_tileRoot;
  Ref<Node> tra_fill;
  Ref<Node> tra_effectPar;
  Ref<Node> otherParRoot;
  Ref<Image> image_gold;
  Ref<Text> text_tileNumber;

 protected:
  void OnCreate() override;
  virtual void InitUI();
  // Binds the pointer.
  virtual void ButtonClick();

  // The part of `InitData` that all kinds share: number, place and the start of the fall.
  void TakePlace(const PTileInfo& info, int minY);
  // Makes `move` the one move on the board, in place of any other.
  void StartBoardMove(const Tween& move);
  // What is in flight must not swallow taps meant for the tiles behind it.
  void SetCatchesTaps(bool catches) { image_bg->SetCatchesPointer(catches); }

  Ref<TileItemManager> tileManager;
  Ref<Image> image_bg;
  Ref<Image> image_shadow;
  Ref<Image> image_fill;
  Ref<Canvas> tile_canvas;
  // Plays the clips of the root, if it has any.
  Ref<Animator> tipAni;
  float invokeTime = 0;

 private:
  void OnPress();
  void OnRelease();
  void ShowFace();
  void ShakeMove();
  void MoveOnComplete();
  void Burst(bool isLast, const Action& callback);
  void LeaveBoard();
  void ArriveOnBoard();
  void ClearShade();

  bool bool_isPlayAni = false;
  // The move in the bar is a shift from slot to slot.
  bool bool_isSlot = false;
  bool pressed_ = false;
  bool reserved_ = false;
  // The face that the tile shows; after a shuffle it lags behind `tileType`.
  int shownFace_ = 0;
  Ref<Node> goldBg_;
  Ref<Node> octopus_;
  Ref<Node> oldOctopus_;
  Tween boardMove_;
  Tween shake_;
  Tween tweenerMove_;
  Tween tweenerBig_;
  Tween tilt_;
  Tween tipStop_;
};

// The faces and the numbers of some tiles, in their order.
std::vector<int> FacesOf(const TileList& tiles);
std::vector<int> NumbersOf(const TileList& tiles);

// The tiles as the click log takes them.
std::vector<LoggedTile> ToLoggedTiles(const TileList& tiles);

// The tiles that pass the test, in their order.
template <class Test>
TileList TilesWhere(const TileList& tiles, Test test) {
  TileList chosen;
  for (const Ref<TileItemHandle>& tile : tiles) {
    if (std::invoke(test, *tile)) chosen.push_back(tile);
  }
  return chosen;
}

}  // namespace ZtGame
