#pragma once

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

namespace engine {

class Texture;

// What the game knows ahead about its textures, for whatever draws them. No hint changes a picture, and without a
// renderer nobody listens.
struct TextureHints : Singleton<TextureHints> {
  // It is about to be drawn, so its file is worth reading in the background.
  Signal<Texture&> onPreload;
  // It is not needed for now. Drawing it after all loads it again.
  Signal<Texture&> onRelease;
};

}  // namespace engine
