#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

// The play button in its normal, hard and double-star forms. The home screen has one, and so has the chapter map.
struct StartButtons {
  Ref<Node> BtnStart;
  Ref<Node> DoubleStarNode;

  void Describe(Fields& fields);

  // Shows the form that suits the level. `onDoubleStarOver` runs when the countdown of a double-star window ends.
  void Show(int levelId, Action onDoubleStarOver) const;
  void Hide() const;
  void InitNextNormalButton(int levelId, Node& button, Action action) const;
  // Its hard look follows the level after `levelId`.
  void InitNextNormalButtonOnDoubleNode(int levelId, Node& button, Action action) const;
};

// What a play button does: it asks for the player's current map level.
void EnterCurrentLevel();

}  // namespace ZtGame
