/*
 * Builds stages from an authoring layout. Each stage is first copied into a flat tile list where
 * later tiles lie on earlier ones, heaps below layers. Depths then follow from the overlaps, the
 * tiles are sorted deepest first and renumbered, and the cover links are written last. The links
 * hold tile numbers, so they must come after the sort; the sort in turn keeps covering tiles
 * behind the covered ones, which the linking relies on.
 */
#include "game/levelgen/rules/layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace ZtGame {
namespace {

// What `layer_minX` and `layer_minY` read in a stage of heaps only.
constexpr int kNoLayerMinimum = 500;

bool Overlap(const PTileInfo& a, const PTileInfo& b) {
  return TilesOverlap(a.pos().x() - b.pos().x(), a.pos().y() - b.pos().y());
}

// All tiles of a heap share one position, and only the bounds take in the visible spread: 5 tiles
// facing `Up` at y 100 raise the maximum to 140. An empty heap returns early, since its spread of
// -10 would still touch the bounds.
void HandleHeapItem(const PHeapUp& heap, int column, PTilePart& part) {
  if (heap.count() <= 0) return;
  for (int i = 0; i < heap.count(); ++i) {
    PTileInfo& tile = *part.add_tiles();
    *tile.mutable_pos() = heap.position();
    tile.set_column(column);
    tile.set_tileclassify(Heap);
    tile.set_direction(heap.direction());
  }
  const int y = heap.position().y();
  const int spread = kHeapStep * (heap.count() - 1);
  part.set_tile_miny(std::min(part.tile_miny(), heap.direction() == Down ? y - spread : y));
  part.set_tile_maxy(std::max(part.tile_maxy(), heap.direction() == Up ? y + spread : y));
}

void HandleLayerItem(const PLevelLayer& layer, std::vector<int>& columns, PTilePart& part) {
  for (const PVector2& position : layer.tile_positions()) {
    // A column number is the index of an x in `columns`, which all layers of the stage share. For
    // a new x the search ends at the list's size, just the index that the append gives it.
    const auto column = static_cast<int>(std::ranges::find(columns, position.x()) - columns.begin());
    if (column == std::ssize(columns)) columns.push_back(position.x());
    PTileInfo& tile = *part.add_tiles();
    *tile.mutable_pos() = position;
    tile.set_column(column);
    part.set_layer_minx(std::min(part.layer_minx(), position.x()));
    part.set_layer_miny(std::min(part.layer_miny(), position.y()));
    part.set_tile_maxy(std::max(part.tile_maxy(), position.y()));
  }
}

// Later tiles lie on earlier ones, so walking backwards meets every tile after all that cover it.
void AssignDepths(PTilePart& part) {
  for (int lower = part.tiles_size() - 1; lower >= 0; --lower) {
    PTileInfo& tile = *part.mutable_tiles(lower);
    for (int upper = lower + 1; upper < part.tiles_size(); ++upper) {
      // Covers of depth 0 and 2 give depth 3.
      if (Overlap(tile, part.tiles(upper))) tile.set_order(std::max(tile.order(), part.tiles(upper).order() + 1));
    }
  }
}

void HandleTilePartUpDown(PTilePart& part) {
  for (int lower = 0; lower < part.tiles_size(); ++lower) {
    for (int upper = lower + 1; upper < part.tiles_size(); ++upper) {
      if (!Overlap(part.tiles(lower), part.tiles(upper))) continue;
      part.mutable_tiles(lower)->add_uptile(upper);
      part.mutable_tiles(upper)->add_downtile(lower);
    }
  }
}

void HandleTileOrderAndIndex(PTilePart& part) {
  AssignDepths(part);
  auto& tiles = *part.mutable_tiles();
  // The list position breaks ties, so tiles of equal depth keep their order although `std::sort`
  // is not stable.
  for (int number = 0; number < tiles.size(); ++number) tiles[number].set_tile_number(number);
  std::sort(tiles.pointer_begin(), tiles.pointer_end(), [](const PTileInfo* a, const PTileInfo* b) {
    return std::pair(-a->order(), a->tile_number()) < std::pair(-b->order(), b->tile_number());
  });
  // The first tile is now the deepest, so its depth sizes the list; a stage without tiles must not
  // get here.
  std::vector<int> layerSizes(tiles[0].order() + 1);
  for (int number = 0; number < tiles.size(); ++number) {
    tiles[number].set_tile_number(number);
    ++layerSizes[tiles[number].order()];
  }
  part.add_order_difficulty(0);
  // Sizes of 6 and 4 give 1.5 for depth 1. No size is zero, because a tile of depth n has a cover
  // of depth n - 1.
  for (size_t depth = 1; depth < layerSizes.size(); ++depth) {
    part.add_order_difficulty(static_cast<float>(layerSizes[depth - 1]) / static_cast<float>(layerSizes[depth]));
  }
  part.set_maxdifficulty(CalculateFillTypeMaxDiff(layerSizes, part.fill_tiles(), tiles.size()));
}

PTilePart PlaceTiles(const PLevelPart& source) {
  PTilePart part;
  part.set_total_tiles(source.total_tiles());
  part.set_fill_tiles(source.fill_tiles());
  part.set_difficulty(source.difficulty());
  part.set_scale(source.scale());
  part.set_layer_minx(kNoLayerMinimum);
  part.set_layer_miny(kNoLayerMinimum);
  for (int heap = 0; heap < source.heapups_size(); ++heap) HandleHeapItem(source.heapups(heap), heap, part);
  std::vector<int> columns;
  for (const PLevelLayer& layer : source.layers()) HandleLayerItem(layer, columns, part);
  part.set_tile_miny(std::min(part.tile_miny(), part.layer_miny()));
  return part;
}

}  // namespace

float CalculateFillTypeMaxDiff(std::span<const int> layerSizes, int kinds, int tiles) {
  if (layerSizes.empty()) return 0;
  size_t top = 0;
  size_t bottom = layerSizes.size() - 1;
  int leftAtTop = layerSizes[top];
  int leftAtBottom = layerSizes[bottom];
  size_t sum = 0;
  // Each kind uses up one tile at either end. Sizes {2, 1, 3} with 3 kinds add 2, 2 and 1; 6 tiles
  // are two triples, so the result is 5 / 2 = 2.5. Stopping when the ends meet also keeps the
  // unsigned `bottom - top` from wrapping.
  for (int kind = 0; top < bottom && kind < kinds; ++kind) {
    sum += bottom - top;
    if (--leftAtTop == 0) leftAtTop = layerSizes[++top];
    if (--leftAtBottom == 0) leftAtBottom = layerSizes[--bottom];
  }
  return static_cast<float>(sum) / static_cast<float>(tiles) * kTilesPerTriple;
}

PTileMap ConvertLayout(const PLevelMap& source) {
  if (source.part_number() > source.level_parts_size()) {
    throw std::runtime_error(
        fmt::format("{} stages are asked for, but there are {}", source.part_number(), source.level_parts_size()));
  }
  PTileMap layout;
  layout.set_part_number(source.part_number());
  layout.set_difficulty_desc(source.difficulty_desc());
  for (int stage = 0; stage < source.part_number(); ++stage) {
    PTilePart& part = *layout.add_level_parts() = PlaceTiles(source.level_parts(stage));
    if (part.tiles().empty()) throw std::runtime_error(fmt::format("stage {} has no tiles", stage));
    HandleTileOrderAndIndex(part);
    HandleTilePartUpDown(part);
  }
  return layout;
}

}  // namespace ZtGame
