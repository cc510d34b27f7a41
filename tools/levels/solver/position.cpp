/*
 * Joins a layout with its deal into the position that BoardShape and Playfield start from; bar and
 * extra slots stay empty.
 */
#include "tools/levels/solver/position.h"

namespace ZtGame {

Position StartPosition(const PTilePart& part, const Deal& deal) {
  Position position{.seaweed = deal.seaweed, .shellTypeList = deal.shellTypeList};
  for (const PTileInfo& tile : part.tiles()) {
    position.tiles.push_back({.number = tile.tile_number(),
                              .face = deal.faces[tile.tile_number()],
                              .upTiles = {tile.uptile().begin(), tile.uptile().end()},
                              .x = tile.pos().x(),
                              .y = tile.pos().y()});
  }
  // These entries index the list directly, while faces go by tile number, so both agree only if
  // the layout lists tiles 0, 1, 2 in order.
  for (const int tile : deal.foam) position.tiles[tile].foam = true;
  for (const int tile : deal.squids) position.tiles[tile].squid = true;
  for (const DealtShell& shell : deal.shells) position.tiles[shell.tile].shellCount = shell.count;
  return position;
}

}  // namespace ZtGame
