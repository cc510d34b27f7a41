/*
 * Packs rasterised glyphs into one texture and remembers where they went. Get answers from the
 * cache or rasterises, thickens and stores the glyph on a shelf, a row that fills from left to
 * right. When no shelf has room and no new one fits, everything is dropped and the generation
 * rises, so glyphs fetched earlier must be fetched again.
 */
#include "engine/text/glyph_atlas.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/text/font.h"

namespace engine {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
// An atlas that fills again as soon as this is too small for one screen.
constexpr double kCrampedSeconds = 1;
constexpr int kShelfStep = 8;
// Clear pixels round each glyph, which the filter blends its edge with.
constexpr int kBorder = 1;
constexpr int kSmallestPixelSize = 4;
constexpr int kLargestPixelSize = 256;
// Glyphs lie between pixels, where filtering would blur small type. Up to this size it gets twice the texels.
constexpr float kOversampledSize = 40;
constexpr float kOutlineStepsPerPixel = 8;

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(Bitmap(kFirstSide, kFirstSide)) {}

int GlyphAtlas::PixelSizeFor(float screenSize) const {
  const float pixels = screenSize * pixelsPerUnit;
  // 20 pixels give 40 texels, 60 give 80 and 100 give 100, so the size never jumps where the
  // oversampling ends.
  const float texels = std::max(pixels, 2 * std::min(pixels, kOversampledSize));
  return static_cast<int>(std::lround(std::clamp<float>(texels, kSmallestPixelSize, kLargestPixelSize)));
}

GlyphAtlas::Glyph GlyphAtlas::Get(char32_t code, int pixelSize, float outline) {
  const std::uint64_t steps = std::lround(Clamp01(outline) * pixelSize * kOutlineStepsPerPixel);
  // Size and steps have 16 bits each. At the largest size, 256, a full outline makes 2048 steps,
  // so neither runs into its neighbour.
  const std::uint64_t key = std::uint64_t{code} << 32 | steps << 16 | pixelSize;
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  Coverage coverage = Font::Instance().Rasterize(code, pixelSize);
  if (steps > 0) coverage = Dilated(coverage, steps / kOutlineStepsPerPixel);
  const Glyph glyph = coverage.values.empty() ? Glyph{} : Store(coverage, pixelSize);
  // The entry goes in after Store, which may clear the whole map to make room.
  return glyphs_[key] = glyph;
}

// One more clear pixel is written than is shown, so that nothing of an earlier generation bleeds in.
GlyphAtlas::Glyph GlyphAtlas::Store(const Coverage& coverage, int pixelSize) {
  constexpr int kMargin = kBorder + 1;
  const int width = coverage.width + 2 * kMargin;
  const int height = coverage.height + 2 * kMargin;
  // This comes before Edit because it may replace the bitmap with a larger one.
  Shelf& shelf = ShelfFor(width, height);
  Bitmap& bitmap = texture_.Edit({shelf.top, shelf.top + height});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.At(shelf.used + x, shelf.top + y) = {255, 255, 255, coverage.Sample(x - kMargin, y - kMargin)};
    }
  }
  const Vec2 size = Vec2(coverage.width, coverage.height) + 2.0f * kBorder;
  const Vec2 lowerLeft = Vec2(coverage.left, coverage.top - coverage.height) - float{kBorder};
  const Vec2 texel = Vec2(shelf.used, shelf.top) + float{kMargin - kBorder};
  const Vec2 atlasSize(bitmap.width, bitmap.height);
  shelf.used += width;
  // Bitmap rows run downwards but bounds run upwards, so the lower left corner takes the larger
  // row.
  return {{lowerLeft / float(pixelSize), (lowerLeft + size) / float(pixelSize)},
          {Vec2{texel.x, texel.y + size.y} / atlasSize, Vec2{texel.x + size.x, texel.y} / atlasSize}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  // Rounding up lets glyphs of similar height share a shelf: 29 becomes 32.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  const Bitmap& bitmap = texture_.Pixels();
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= bitmap.width) return shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + height <= bitmap.height) return shelves_.emplace_back(Shelf{top, height});
  StartAfresh();
  return shelves_.emplace_back(Shelf{0, height});
}

void GlyphAtlas::StartAfresh() {
  shelves_.clear();
  glyphs_.clear();
  ++generation_;
  const double now = Time::Now(TimeMode::Real);
  const std::optional<double> before = std::exchange(startedAfreshAt_, now);
  if (!before || now - *before > kCrampedSeconds || texture_.Pixels().height == kLargestSide) return;
  // The width doubles first, then the height: 1024 by 1024, 2048 by 1024, 2048 by 2048.
  const int height = texture_.Pixels().width == kLargestSide ? kLargestSide : kFirstSide;
  texture_.Edit({0, height}) = Bitmap(kLargestSide, height);
}

}  // namespace engine
