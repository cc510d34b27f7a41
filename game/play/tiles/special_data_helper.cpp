/*
 * Decides whether two tiles collide by adding both faces' extra reach to the plain overlap
 * distance, separately for each axis.
 */
#include "game/play/tiles/special_data_helper.h"

#include <cstdlib>

#include "game/levelgen/rules/layout.h"

namespace ZtGame::SpecialDataHelper {

LayoutPoint JudgeTileAddDistance(int face, PHeapUPDirection direction) {
  constexpr int kHalf = kTileSpan / 2;
  if (EnumTileType::FishWater.IsIn(face)) return {kHalf, kHalf};
  if (EnumTileType::FishMagicBottle.IsIn(face)) return {0, kHalf};
  if (!EnumTileType::FishKey.IsIn(face)) return {0, 0};
  // Rests on the order of the enum: directions from `Up` onwards lengthen a key vertically, lower
  // values horizontally.
  return direction >= PHeapUPDirection::Up ? LayoutPoint{0, kHalf} : LayoutPoint{kHalf, 0};
}

bool JudgeTileDistanceIntersect(const TileFootprint& a, const TileFootprint& b) {
  const LayoutPoint reach =
      JudgeTileAddDistance(a.face, a.direction) + JudgeTileAddDistance(b.face, b.direction) + kOverlapDistance;
  LayoutPoint offset = b.position - a.position;
  if (EnumTileType::Shell.IsIn(a.face)) offset.y += kTileSpan;
  // Exclusive limits: two plain tiles 89 apart on both axes overlap, at 90 on either they do not.
  return std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

}  // namespace ZtGame::SpecialDataHelper
