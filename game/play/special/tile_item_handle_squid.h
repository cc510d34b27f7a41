#pragma once

#include "game/play/tiles/tile_item_handle.h"

namespace engine {
class Skeleton;
}

namespace ZtGame {

// Sits on a free tile and takes the taps meant for it, until it jumps to another or leaves.
class TileItemHandleSquid final : public TileItemHandle {
 public:
  void InitData(const PTileInfo& info, int /*minX*/, int minY) override { TakePlace(info, minY); }
  void SetFillType(int face) override { tileType = face; }
  void IsCanClick() override {}
  void ResetData() override {}

  bool CanJump() const { return bool_canJump; }
  // Does nothing while another jump runs.
  void JumpTilePos(TileItemHandle& target);
  // Frees its tile at once and dives off the screen.
  void SquidLeave();

  // The tile that it sits on or jumps to.
  int downTileNumber = 0;

 private:
  // Each is also the name of a clip.
  enum class SquidAni { none, click, await1, await2, endjump, jumpping, prejump };

  void InitUI() override;
  void ButtonClick() override;
  void PlayAnimation(SquidAni animation);
  void OnAnimationEnd();

  Ref<Skeleton> skeletonGraphic;
  SquidAni squidAniState = SquidAni::none;
  bool bool_canJump = true;
};

}  // namespace ZtGame
