#pragma once

#include <string>

#include "engine/draw/texture.h"
#include "engine/text/text_style.h"

namespace engine {

// What becomes of a text that is too long for its bitmap.
enum class TextOverflow { Ellipsis, Shrink, Clip };

// All lengths are pixels.
struct TextBitmapRequest {
  std::string text;
  int fontSize = 0;
  Color color;
  Align align = Align::Center;
  VerticalAlign valign = VerticalAlign::Middle;
  // 0 lets the text decide.
  int width = 0;
  int height = 0;
  TextOverflow overflow = TextOverflow::Ellipsis;
};

// Draws a plain, wrapped text into a new bitmap, which is empty when it would have no size or an absurd one.
// It needs no window. Main thread only.
Bitmap RenderTextBitmap(const TextBitmapRequest& request);

}  // namespace engine
