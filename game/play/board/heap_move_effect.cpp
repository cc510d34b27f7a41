/*
 * Spins a column of 16 face images and stops it at a chosen one. The tween path is fixed, so the
 * result is decided beforehand by swapping the chosen face into the place where the column halts.
 * Hiding the node rewinds the column, which leaves it ready for the next spin.
 */
#include "game/play/board/heap_move_effect.h"

#include "engine/tween/tweens.h"
#include "game/levelgen/tile_fill_goods_mgr.h"

namespace ZtGame {
namespace {

constexpr int kFaces = 16;
// The reel stops on the place of this face.
constexpr int kStopFace = 15;
constexpr Vec2 kRootStart{0.5f, 913};
constexpr float kRootEndY = 3;
constexpr Vec2 kMaskPosition{0, 3};

}  // namespace

void HeapMoveEffect::OnCreate() {
  tra_root = GetNode().At("root");
  Rewind();
}

void HeapMoveEffect::OnActivate() { GetNode().SetLocalPosition(kMaskPosition); }

void HeapMoveEffect::Rewind() {
  tra_root->SetLocalPosition(kRootStart);
  tra_root->SetScale(0.7f);
}

void HeapMoveEffect::CreateSprite(int face) {
  for (int place = 1; place <= kFaces; ++place) {
    // For face 4, place 15 shows 4 and place 4 shows 15, so each face still appears once. Face 15
    // needs no swap.
    const int shown = place == kStopFace ? face : place == face ? kStopFace : place;
    // The children run backwards: place 16 is child 0 and place 1 is child 15.
    tra_root->Child(kFaces - place).Require<Image>().SetSprite(TileFillGoodsMgr::Instance().GetFillIconName(shown));
  }
}

void HeapMoveEffect::PlayAnimation(int face, Action callback) {
  CreateSprite(face);
  // A spin still under way would otherwise go on moving the same root and call back too.
  moveSequence_.Kill();
  moveSequence_ = Sequence(this)
                      .Append(TweenMoveY(tra_root, Space::Local, kRootEndY, 1.3f).SetEase(Ease::OutCubic))
                      .AppendInterval(0.3f)
                      .Append(TweenScale(tra_root, 1, 0.4f))
                      .AppendInterval(0.1f)
                      .OnComplete([this, callback = std::move(callback)] {
                        // The callback runs while the reel is still visible; hiding the node then
                        // rewinds it through OnDeactivate.
                        if (callback) callback();
                        GetNode().SetActive(false);
                      });
}

}  // namespace ZtGame
