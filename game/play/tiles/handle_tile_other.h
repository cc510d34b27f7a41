#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace engine {
class Skeleton;
}

namespace ZtGame {

class TileItemHandle;

// An obstacle drawn over one tile, which owns it.
class HandleTileOther : public Object {
 public:
  // Tells the overlay that its tile has become free; it answers whether it stays.
  virtual bool TileOtherIsCanClick() = 0;
  // Removes the overlay's picture without any effect, as the wand does. The tile then drops the overlay.
  void TileOtherMatchProp();
  // Takes the overlay off its tile, which destroys this object.
  void RemoveTileOther();

 protected:
  HandleTileOther(TileItemHandle& tile, std::string_view templateName, float scale);

  TileItemHandle& item;
  Ref<Node> tileOther;
};

// Hides the face of a covered tile and bursts, for good, when the tile becomes free.
class HandleTileFoam final : public HandleTileOther {
 public:
  explicit HandleTileFoam(TileItemHandle& tile);

  bool TileOtherIsCanClick() override;
};

// Opens and closes as other tiles are tapped; its own tile can be tapped only while it is open.
class HandleTileSeaweed final : public HandleTileOther {
 public:
  explicit HandleTileSeaweed(TileItemHandle& tile);

  bool TileOtherIsCanClick() override { return true; }
  bool IsCanClick() const { return open_; }
  void InitRigState(bool isOpen);
  // Counts as open from now on, without any animation.
  void SetOpenState() { open_ = true; }
  // Without a click it opens or closes. A click makes a closed seaweed twitch, and breaks an open one, which
  // destroys this object.
  void ChangeState(bool isClick);

 private:
  void OnPalyRigComplete(const std::string& clip);

  Ref<Skeleton> skeletonGraphic;
  bool open_ = false;
};

}  // namespace ZtGame
