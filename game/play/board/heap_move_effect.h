#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace ZtGame {

// A reel of 16 faces that spins to a given one.
class HeapMoveEffect : public Component {
 public:
  // Spins, calls back and hides the node.
  void PlayAnimation(int face, Action callback);
  // Shows the faces 1 to 16 in order, with `face` swapped into the place where the reel stops.
  void CreateSprite(int face);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override { Rewind(); }
  void Rewind();

  Ref<Node> tra_root;
  Tween moveSequence_;
};

}  // namespace ZtGame
