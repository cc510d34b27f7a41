#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

// A rectangle of a texture. Those of the sprite library keep their address until the game ends.
struct Sprite {
  std::string name;
  Texture* texture = nullptr;
  // The texture coordinates of the lower left (`min`) and upper right (`max`) corners.
  Rect uv;
  // In design units.
  Vec2 size{0};
  // The edges that keep their size when the sprite is sliced.
  Edges border;
};

// The baked sprite of that name, or null.
const Sprite* FindSprite(std::string_view name);
// The baked sprites of one atlas ("ui", "board"), by name.
std::vector<const Sprite*> SpritesInAtlas(std::string_view atlas);

}  // namespace engine
