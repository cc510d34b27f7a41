/*
 * Checks the step that turns an authored map into a playable stage, where tiles know what lies
 * above and below them. LayersAt builds a map with one tile to a layer, and ConvertLayout links
 * the tiles, renumbers them and measures the stage. Other cases cover the reach of a tile, heaps,
 * the highest difficulty and maps that must be refused.
 */
#include "game/levelgen/rules/layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/level_support.h"

namespace ZtGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each position gets a layer of its own, and later layers lie on top, so the order of the list
// decides which tile covers which. An empty list gives a stage without layers.
PLevelMap LayersAt(std::initializer_list<std::pair<int, int>> positions) {
  PLevelMap map;
  map.set_part_number(1);
  PLevelPart& part = *map.add_level_parts();
  part.set_fill_tiles(1);
  for (const auto& [x, y] : positions) {
    PVector2& position = *part.add_layers()->add_tile_positions();
    position.set_x(x);
    position.set_y(y);
  }
  return map;
}

TEST(LayoutTest, LinksNumbersAndMeasuresAStage) {
  const PTilePart part = ConvertLayout(LayersAt({{300, 0}, {0, 0}, {50, 50}})).level_parts(0);
  // The covered tile moves ahead of the free one that was authored first.
  EXPECT_EQ(part.tiles(0).pos().x(), 0);
  // The tile at (0, 0) lies under the one at (50, 50), which gives it order 1 and tile 2 as its
  // upper neighbour.
  EXPECT_EQ(part.tiles(0).order(), 1);
  EXPECT_EQ(part.tiles(0).column(), 1);
  EXPECT_THAT(part.tiles(0).uptile(), ElementsAre(2));
  EXPECT_THAT(part.tiles(1).downtile(), IsEmpty());
  EXPECT_THAT(part.tiles(2).downtile(), ElementsAre(0));
  EXPECT_EQ(part.tiles(2).tile_number(), 2);
  EXPECT_THAT(part.order_difficulty(), ElementsAre(0, 2));
  EXPECT_EQ(part.tile_miny(), 0);
  EXPECT_EQ(part.tile_maxy(), 50);
  EXPECT_FLOAT_EQ(part.maxdifficulty(), 1);
}

TEST(LayoutTest, TilesOverlapUpTo89Units) {
  // An offset of 89 on both axes still covers the lower tile, while 90 on one axis is enough to
  // free it.
  EXPECT_EQ(ConvertLayout(LayersAt({{0, 0}, {89, -89}})).level_parts(0).tiles(0).order(), 1);
  EXPECT_EQ(ConvertLayout(LayersAt({{0, 0}, {90, 0}})).level_parts(0).tiles(0).order(), 0);
}

TEST(LayoutTest, AHeapIsAStackWhoseSpreadCounts) {
  const PTilePart part = tests::StageOf("heap 0 -100 4 Down");
  EXPECT_THAT(part.order_difficulty(), ElementsAre(0, 1, 1, 1));
  // Each tile of the heap lies 10 below the one before, so the fourth is at -130 when the first is
  // at -100.
  EXPECT_EQ(part.tile_miny(), -130);
  EXPECT_EQ(part.tile_maxy(), 0);
  EXPECT_EQ(part.layer_minx(), 500);
}

TEST(LayoutTest, TheHardestFillStopsWhenItsEndsCross) {
  EXPECT_FLOAT_EQ(CalculateFillTypeMaxDiff(std::vector{1, 1}, 9, 2), 1.5f);
}

TEST(LayoutTest, RefusesMissingAndEmptyStages) {
  PLevelMap tooFew = LayersAt({{0, 0}});
  // The map announces two parts but has one, and the conversion throws instead of returning a
  // shorter stage.
  tooFew.set_part_number(2);
  EXPECT_THROW(ConvertLayout(tooFew), std::runtime_error);
  EXPECT_THROW(ConvertLayout(LayersAt({})), std::runtime_error);
}

}  // namespace
}  // namespace ZtGame
