#include "engine/draw/sprite.h"

namespace engine {

const Sprite* FindSprite(std::string_view) { return nullptr; }  // PENDING(backend): the sprite library

}  // namespace engine
