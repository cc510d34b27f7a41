#include "engine/backend/font_face.h"

#include <SDL2/SDL_ttf.h>

#include <array>

#include "engine/backend/sdl_handle.h"

namespace engine {
namespace {

// The library answers in whole pixels, so measuring is done at a size where a pixel does not matter.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kLastShapedCode = 0xFFFF;

using FontHandle = SdlHandle<TTF_Font, TTF_CloseFont>;

struct FontLibrary {
  FontLibrary() { TTF_Init(); }
  FontLibrary(const FontLibrary&) = delete;
  ~FontLibrary() { TTF_Quit(); }
};

FontHandle Open(const std::filesystem::path& file) {
  FontHandle font(OrThrow(TTF_OpenFont(file.c_str(), kMeasuringSize), "cannot open the font " + file.string()));
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

}  // namespace

// The font is opened twice because a change of size empties the library's cache of measurements.
struct FontFace::Handles {
  explicit Handles(const std::filesystem::path& file) : measuring(Open(file)), drawing(Open(file)) {}

  FontLibrary library;
  FontHandle measuring;
  FontHandle drawing;
};

FontFace::FontFace(const std::filesystem::path& file) : handles_(std::make_unique<Handles>(file)) {}
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t code) const { return TTF_GlyphIsProvided32(handles_->measuring.get(), code); }

float FontFace::Advance(char32_t code) const {
  int advance = 0;
  TTF_GlyphMetrics32(handles_->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
  return static_cast<float>(advance) / kMeasuringSize;
}

// Modern fonts keep their kerning where only the shaper sees it, so the pair is measured as a text. The spaces keep
// overhanging ink out of the width.
float FontFace::Kerning(char32_t first, char32_t second) const {
  if (first > kLastShapedCode || second > kLastShapedCode) return 0;
  const std::array<Uint16, 5> text{' ', static_cast<Uint16>(first), static_cast<Uint16>(second), ' ', 0};
  int width = 0;
  if (TTF_SizeUNICODE(handles_->measuring.get(), text.data(), &width, nullptr) != 0) return 0;
  return static_cast<float>(width) / kMeasuringSize - Advance(first) - Advance(second) - 2 * Advance(' ');
}

Coverage FontFace::Rasterize(char32_t code, int pixelSize) {
  TTF_Font* font = handles_->drawing.get();
  TTF_SetFontSize(font, pixelSize);
  // The pixels of a shaded rendering are the coverage itself.
  const SurfaceHandle surface(TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
  int minX = 0;
  int maxY = 0;
  if (!surface || TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr) != 0) return {};
  Coverage coverage(surface->w, surface->h, std::min(minX, 0), std::max(maxY, TTF_FontAscent(font)));
  for (int y = 0; y < surface->h; ++y) {
    std::copy_n(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch, surface->w, &coverage.At(0, y));
  }
  return Trimmed(coverage);
}

}  // namespace engine
