#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// Pixels that the backend can draw: an atlas page, a glyph page or a picture made at run time.
class Texture;

/// A rectangle of a texture. Those of the sprite library keep their address until the game ends.
struct Sprite {
  std::string name;
  Texture* texture = nullptr;
  /// The texture coordinates of the lower left (`min`) and upper right (`max`) corners.
  Rect uv;
  /// In design units.
  Vec2 size{0};
  /// The edges that keep their size when the sprite is sliced.
  Edges border;
};

/// The baked sprite of that name, or null.
const Sprite* FindSprite(std::string_view name);

}  // namespace engine
