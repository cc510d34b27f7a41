#pragma once

#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "game/play/brain/brain_board.h"
#include "game/prelude.h"

namespace ZtGame {

// Shows what cleared tiles set off: their shards, their stars and the colour bars that the stars fill.
// It sits on the window's node.
class BrainClearing : public Component {
 public:
  // Shatters the tile where it stands, and answers the star that it leaves there.
  Node& Shatter(const Node& tile);
  void FlyToBar(Node& star, BrainColour colour, Action onArrival);
  // Counts the bar up by one triple, to `removed` of `total`.
  void Collect(BrainColour colour, int removed, int total);

 private:
  Node& Bar(BrainColour colour) const;
  Node& PlayTileEffectBase(Vec2 worldPosition, const std::string& effectName, float showTime, float scale);

  // The copies of each effect; one that has hidden itself is free.
  NameMap<std::vector<Ref<Node>>> effectDic_;
};

}  // namespace ZtGame
