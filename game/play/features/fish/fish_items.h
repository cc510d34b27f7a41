#pragma once

#include "engine/clips/skeleton.h"
#include "game/play/tiles/tile_item_handle.h"

namespace ZtGame {

// A key, and the base of the other items of a save-the-fish level. An item takes no taps: once nothing lies on it, it
// leaves the board, flies to the fish scene and lowers the hub's `saveFishCount`.
class TileItemHandleSaveFish : public TileItemHandle {
 public:
  // Also turns the key to lie along its direction.
  void InitData(const PTileInfo& info, int minX, int minY) override;
  // Takes the face of its own kind, whatever is asked for.
  void SetFillType(int face) override;
  void IsCanClick() override {}
  void RemoveUpTileItem(int number) override;
  // Releases an item that play can no longer uncover.
  void HandleErrorConfig();

 protected:
  void ButtonClick() override {}
  void InitDataBase(const PTileInfo& info, int minX, int minY) { TileItemHandle::InitData(info, minX, minY); }

  // Shows the item off, and then starts its flight.
  virtual void PlayLockTipAni();
  virtual void LockMoveAnimation();
  virtual void Land();

  // Rises by `lift` and then flies to `goal`, both in world units.
  Sequence Fly(float lift, Vec2 goal);
  void CountArrival();

 private:
  void Release();
  void StopLockTipAni();

  bool released_ = false;
  // How many items were released before this one.
  int int_index = 0;
};

// A barrel of two by two tiles, which is emptied over the fish.
class TileItemHandleSaveFishWater : public TileItemHandleSaveFish {
 public:
  void InitData(const PTileInfo& info, int minX, int minY) override { InitDataBase(info, minX, minY); }
  void SetFillType(int face) override;

 private:
  void PlayLockTipAni() override { LockMoveAnimation(); }
  void LockMoveAnimation() override;
  void Land() override;
  Skeleton& Bucket() const { return GetNode().At<Skeleton>("root/bg/bucket"); }
};

// A bottle two tiles tall, which multiplies the fish's strength.
class TileItemHandleSaveFishMagicBottle : public TileItemHandleSaveFish {
 public:
  void InitData(const PTileInfo& info, int minX, int minY) override { InitDataBase(info, minX, minY); }
  void SetFillType(int face) override;
  // After `InitData`.
  void SetMultiplier(int multiplier);

 private:
  void PlayLockTipAni() override;
  void LockMoveAnimation() override;
  void Land() override;

  int multiplier_ = 1;
};

}  // namespace ZtGame
