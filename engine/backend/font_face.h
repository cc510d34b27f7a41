#pragma once

#include <filesystem>
#include <memory>

#include "engine/text/coverage.h"

namespace engine {

// One font file. It needs no window. Lengths are fractions of the font size, free of hinting.
class FontFace {
 public:
  // Throws when the file is no font.
  explicit FontFace(const std::filesystem::path& file);
  ~FontFace();

  bool Has(char32_t code) const;
  float Advance(char32_t code) const;
  // What the pair adds to the first character's advance.
  float Kerning(char32_t first, char32_t second) const;
  Coverage Rasterize(char32_t code, int pixelSize);

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace engine
