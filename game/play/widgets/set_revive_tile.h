#pragma once

#include <span>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

// Shows the three tiles that a revive puts back.
class SetReviveTile : public Component {
 public:
  // Does nothing with fewer than three faces.
  void SetImage(std::span<const Sprite* const> sprites) {
    if (sprites.size() < kTiles) return;
    for (std::size_t i = 0; i < kTiles; ++i) {
      GetNode().At("ImageRoot").At(std::to_string(i)).At<Image>("Image").SetSprite(sprites[i]);
    }
  }

 private:
  static constexpr std::size_t kTiles = 3;
};

}  // namespace ZtGame
