#pragma once

#include <memory>

#include "engine/draw/texture.h"

namespace engine {

// Draws the world as the window does, but needs no display.
class Offscreen {
 public:
  Offscreen(int width, int height);
  ~Offscreen();

  Bitmap Capture();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
