/*
 * Measures characters with the main font, opens the fallback when a character is missing there,
 * and caches the results by character or pair.
 */
#include "engine/text/font.h"

#include "engine/core/content_files.h"

namespace engine {

Font::Font() : main_(ContentFiles::Require("fonts/main.woff")) {}

FontFace& Font::FaceOf(char32_t code) {
  if (main_.Has(code)) return main_;
  if (!fallback_) fallback_.emplace(ContentFiles::Require("fonts/fallback.ttc"));
  return *fallback_;
}

float Font::Advance(char32_t code) {
  if (code < ' ') return 0;
  const auto [entry, isNew] = advances_.try_emplace(code);
  if (isNew) entry->second = FaceOf(code).Advance(code);
  return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) {
  if (first <= ' ' || second <= ' ') return 0;
  // The first character fills the key's high half. A pair not wholly in the main font keeps zero.
  const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{first} << 32 | second);
  if (isNew && main_.Has(first) && main_.Has(second)) entry->second = main_.Kerning(first, second);
  return entry->second;
}

}  // namespace engine
