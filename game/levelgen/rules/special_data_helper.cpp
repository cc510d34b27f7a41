/*
 * Places a stage's fish items and works out what they overlap. Entries are handled from the
 * deepest layer up: each draws an anchor tile, is shifted by its own reach, and is linked to the
 * stage's tiles and to the items placed before it. Placement and overlap test share one reach
 * table, so an item's shift and size change together. The stage itself is only read.
 */
#include "game/levelgen/rules/special_data_helper.h"

#include <algorithm>

#include "game/data/ids/ranges.h"
#include "game/levelgen/rules/layered_placement.h"
#include "game/levelgen/rules/list_sort.h"

namespace ZtGame::SpecialDataHelper {
namespace {

constexpr int kHalfTile = kTileSpan / 2;

// An item spreads from its anchor towards the board's centre lines.
int TowardsCentre(int anchor, int offset) { return anchor > 0 ? anchor - offset : anchor + offset; }

PTileInfo ItemAt(const PTileInfo& anchor, int face, int direction) {
  if (EnumTileType::FishKey.IsIn(face) && direction == Center) direction = Left;
  const auto [offsetX, offsetY] = JudgeTileAddDistance(face, direction);
  PTileInfo item;
  // With a reach of 50, an anchor at 100 puts the item at 50 and one at -100 puts it at -50; an
  // anchor at 0 also gives 50.
  item.mutable_pos()->set_x(TowardsCentre(anchor.pos().x(), offsetX));
  item.mutable_pos()->set_y(TowardsCentre(anchor.pos().y(), offsetY));
  item.set_direction(static_cast<PHeapUPDirection>(direction));
  return item;
}

void LinkToTiles(const PTilePart& part, int face, SpecialTileInfo& info) {
  PTileInfo& item = info.pTileInfo;
  const bool isOneColumnWide = JudgeTileAddDistance(face, item.direction()).first == 0;
  // Tiles numbered below the sibling count as under the item, the sibling and later ones as above
  // it.
  for (const PTileInfo& tile : part.tiles()) {
    if (!JudgeTileDistanceIntersect(face, item.direction(), item.pos(), 0, Center, tile.pos())) continue;
    (tile.tile_number() < info.SiblingIndexNumber ? item.mutable_downtile() : item.mutable_uptile())
        ->Add(tile.tile_number());
    if (isOneColumnWide && item.column() == 0) item.set_column(tile.column());
  }
}

// Earlier items come from the same or a deeper layer, so they count as lying below. Both records
// are at hand, so the link is written on both sides.
void LinkToEarlierItems(std::vector<SpecialTileInfo>& earlier, int face, PTileInfo& item) {
  for (SpecialTileInfo& info : earlier) {
    PTileInfo& lower = info.pTileInfo;
    if (!JudgeTileDistanceIntersect(face, lower.direction(), lower.pos(), face, item.direction(), item.pos())) continue;
    lower.add_uptile(item.tile_number());
    item.add_downtile(lower.tile_number());
  }
}

}  // namespace

std::pair<int, int> JudgeTileAddDistance(int face, int direction) {
  if (EnumTileType::FishWater.IsIn(face)) return {kHalfTile, kHalfTile};
  if (EnumTileType::FishKey.IsIn(face) && direction < Up) return {kHalfTile, 0};
  return {0, EnumTileType::FishItem.IsIn(face) ? kHalfTile : 0};
}

bool JudgeTileDistanceIntersect(int faceA, int directionA, const PVector2& positionA, int faceB, int directionB,
                                const PVector2& positionB) {
  const auto [ax, ay] = JudgeTileAddDistance(faceA, directionA);
  const auto [bx, by] = JudgeTileAddDistance(faceB, directionB);
  const int dx = positionB.x() - positionA.x();
  const int dy = positionB.y() - positionA.y() + (EnumTileType::Shell.IsIn(faceA) ? kTileSpan : 0);
  // With a reach of 50, a distance of 130 counts as 80 and overlaps, while 140 counts as 90 and
  // does not. Without the floor of 0, two items of reach 50 at one spot would come to -100, which
  // the plain test would take for 100 and call apart.
  return TilesOverlap(std::max(0, std::abs(dx) - ax - bx), std::max(0, std::abs(dy) - ay - by));
}

std::vector<SpecialTileInfo> GetFishSpecialTileInfo(const PTilePart& part, const SaveFishKeyConfig& row,
                                                    SeededRandom& chance) {
  Layers layers = SortLayerTile(part);
  if (layers.empty()) return {};
  // From here on layer 0 is the deepest, which is how an entry's `Layer` is read.
  std::ranges::reverse(layers);
  // Anchors are used up as items are placed, while `layers` keeps its front tiles for the sibling
  // number.
  Layers anchors = layers;
  std::vector<FishKeySetInfo> positions = row.FishPositionList;
  ListSort(positions, [](const FishKeySetInfo& position) { return position.Layer; });

  const int face = EnumTileType::FishItem.Min + row.SaveMode;
  std::vector<SpecialTileInfo> items;
  for (const FishKeySetInfo& position : positions) {
    const int layer = std::clamp(position.Layer, 0, static_cast<int>(layers.size()) - 1);
    if (anchors[layer].empty()) break;
    SpecialTileInfo info{layers[layer].front(), ItemAt(part.tiles(chance.Take(anchors[layer])), face, position.Direct)};
    info.pTileInfo.set_tile_number(part.tiles_size() + static_cast<int>(items.size()));
    LinkToTiles(part, face, info);
    // Needs the number set above, and runs before the item joins `items`, so it is not tested
    // against itself.
    LinkToEarlierItems(items, face, info.pTileInfo);
    items.push_back(std::move(info));
  }
  return items;
}

}  // namespace ZtGame::SpecialDataHelper
