/*
 * Keeps edited rows as one span: edits of 0 to 2 and 8 to 10 are taken as 0 to 10.
 */
#include "engine/draw/texture.h"

#include <utility>

namespace engine {

Bitmap& Texture::Edit(Rows rows) {
  // An empty span must not be merged, or its 0 would stretch every edit to the top row.
  const bool clean = edited_.first == edited_.end;
  edited_ = clean ? rows : Rows{std::min(edited_.first, rows.first), std::max(edited_.end, rows.end)};
  return bitmap_;
}

Texture::Rows Texture::TakeEditedRows() { return std::exchange(edited_, {}); }

}  // namespace engine
