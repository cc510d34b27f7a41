#pragma once

#include <optional>
#include <unordered_map>

#include "engine/core/singleton.h"
#include "engine/draw/texture.h"
#include "engine/text/coverage.h"

namespace engine {

// The glyphs in use, white, on one texture. When it is full it starts afresh, so its memory is bounded; it grows,
// up to a limit, only when what is on show does not fit.
class GlyphAtlas : public Singleton<GlyphAtlas> {
 public:
  struct Glyph {
    // Around the pen, in fractions of the font size; empty for a character without ink.
    Rect bounds;
    Rect uv;
  };

  GlyphAtlas();

  // The real pixels in one design unit; the renderer sets it.
  float pixelsPerUnit = 1;

  // The size to rasterise at for a font that is `screenSize` design units high on the screen.
  int PixelSizeFor(float screenSize) const;
  // `outline` grows the glyph by that fraction of its size.
  Glyph Get(char32_t code, int pixelSize, float outline);
  Texture& GetTexture() { return texture_; }

  // Grows when the atlas starts afresh, which spoils the glyphs handed out before.
  int Generation() const { return generation_; }
  int GlyphCount() const { return static_cast<int>(glyphs_.size()); }

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  Glyph Store(const Coverage& coverage, int pixelSize);
  Shelf& ShelfFor(int width, int height);
  void StartAfresh();

  Texture texture_;
  std::vector<Shelf> shelves_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  int generation_ = 0;
  std::optional<double> startedAfreshAt_;
};

}  // namespace engine
